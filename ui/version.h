#pragma once

#include <QString>

// The editor's version, as the About window and --version show it.
inline const QString AppVersion = QStringLiteral("0.0.0.9b");
