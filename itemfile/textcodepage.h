#pragma once

// The code page in force: the one in which the item file's texts are shown,
// compared and saved, and a table without a byte order mark is read. One for
// the whole program at a time, as the system has one; a person may choose
// another (the programs' --code-page, the editor's View, Text Encoding).

#include <stdexcept>

#include "os/codepage.h"

namespace tarvoss {

// Until one is set, the system's (os::SystemCodePage), or Windows-1252 should
// the system be unable to convert its own; throws std::runtime_error when it
// can convert neither.
const os::CodePage& TextCodePage();
// The number of the code page in force, without opening one before it is
// needed: until TextCodePage() has opened one, the system's, which it opens
// first. Starting needs no converter.
unsigned TextCodePageNumber();
void SetTextCodePage(const os::CodePage& codePage);

}  // namespace tarvoss
