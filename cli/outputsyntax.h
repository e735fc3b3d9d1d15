#pragma once

// The syntax of the command line's data output: JSON strings, written as
// the patches are (CSV fields are the weapon table's own; lists are Join's).
// Texts are UTF-8.

#include "itemfile/fieldtexts.h"
#include "itemfile/jsontext.h"
#include "itemfile/weaponcsv.h"

namespace tarvoss::cli {

using tarvoss::JsonLiteral;
using tarvoss::JsonString;

}  // namespace tarvoss::cli
