// Converts one of the window's XPM icons to a PNG that desktop menus and
// software centres show, at its own size or a whole multiple of it.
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
  // wrongly sized icon there. The larger sizes are the drawing's pixels
  // repeated (a whole multiple of them, so the pixel art stays sharp).
  if (size <= 0 || image.width() != image.height() || size % image.width() != 0) {
    std::fprintf(stderr, "icontopng: %s is %dx%d, not %dx%d or a whole fraction of it\n", argv[1],
                 image.width(), image.height(), size, size);
    return 1;
  }
  const QImage scaled = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!scaled.save(output, "PNG")) {
    std::fprintf(stderr, "icontopng: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
