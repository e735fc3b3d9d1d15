// Converts one of the window's XPM icons to the PNG that desktop menus show.
// The build runs it, so the repository keeps no binary images. QImage alone
// reads and writes both formats: no application object, no display.

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icontopng INPUT.xpm OUTPUT.png SIZE\n");
    return 2;
  }
  const QString input = QString::fromLocal8Bit(argv[1]);
  const QString output = QString::fromLocal8Bit(argv[2]);
  const int size = QString::fromLocal8Bit(argv[3]).toInt();

  const QImage image(input);
  if (image.isNull()) {
    std::fprintf(stderr, "icontopng: cannot read %s\n", argv[1]);
    return 1;
  }
  // The PNG goes into a folder named after its size; a mismatch would put a
  // wrongly sized icon there.
  if (image.width() != size || image.height() != size) {
    std::fprintf(stderr, "icontopng: %s is %dx%d, expected %dx%d\n", argv[1], image.width(),
                 image.height(), size, size);
    return 1;
  }
  if (!image.save(output, "PNG")) {
    std::fprintf(stderr, "icontopng: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
