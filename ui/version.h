#pragma once

#include <QString>

#include "itemfile/release.h"
#include "ui/utf8text.h"

// The editor's version, as the About window and --version show it.
inline const QString AppVersion = FromUtf8(tarvoss::ReleaseVersion);
