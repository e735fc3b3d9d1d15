#include "ui/editorfont.h"

#include <QStringList>

QFont EditorFont() {
  QFont font;
#ifdef Q_OS_WIN
  // Liberation Sans (Arial's widths) where neither is installed, as for the
  // window tests under wine.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans")});
#else
  // Elsewhere "MS Sans Serif" is as good as never there, and asking for it
  // first costs a fallback search of every installed font at each start.
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("MS Sans Serif")});
#endif
  font.setPixelSize(11);
  return font;
}
