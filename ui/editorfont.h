#pragma once

#include <QFont>

// The font of both windows: small, as the fixed layout was drawn for.
// "MS Sans Serif" on Windows; elsewhere a font with Arial's widths
// ("Liberation Sans", installed by scripts/setup.sh on Debian and Ubuntu), so that
// every caption fits its fixed-size control. Sized in pixels, like the
// layout, so a desktop's font scaling cannot push texts out of it.
QFont EditorFont();
