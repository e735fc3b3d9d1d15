#pragma once

#include <QObject>
#include <QString>

// Files dropped on a window: installed as the event filter of the window
// and of its edits, it takes a drag of one local file wherever it lands
// (an edit would paste its address) and says which file was dropped; a
// drag of several files is refused, and text stays text.
class FileDrops : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void Dropped(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
