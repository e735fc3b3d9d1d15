#include "editorfont.h"

#include <QStringList>

QFont EditorFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial")});
  font.setPixelSize(11);
  return font;
}
