#include "ui/filedrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

namespace {

// Whether a drag carries a local file: such a drop opens the file, wherever
// it lands, and is never pasted as its address.
bool HasLocalFile(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// One item file dropped on the window opens as File, Open would open it.
QString DroppedFile(const QMimeData* data) {
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
  return urls.front().toLocalFile();
}

}  // namespace

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!HasLocalFile(drag->mimeData())) break;  // text stays text
      if (DroppedFile(drag->mimeData()).isEmpty()) {
        drag->ignore();
      } else {
        drag->acceptProposedAction();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!HasLocalFile(drop->mimeData())) break;
      const QString path = DroppedFile(drop->mimeData());
      if (path.isEmpty()) {
        drop->ignore();
      } else {
        drop->acceptProposedAction();
        emit Dropped(path);
      }
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
