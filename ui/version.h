#pragma once

#include <QString>

#include "release.h"

// The editor's version, as the About window and --version show it.
inline const QString AppVersion = QString::fromUtf8(
    tarvoss::ReleaseVersion.data(), static_cast<qsizetype>(tarvoss::ReleaseVersion.size()));
