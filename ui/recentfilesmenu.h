#pragma once

#include <QObject>
#include <filesystem>
#include <functional>

class QMenu;

// File, Open Recent: the files last opened, most recent first, each with
// its number as the access key. A file chosen opens as File, Open opens it;
// one that is gone is said to be and taken off the list.
class RecentFilesMenu : public QObject {
  Q_OBJECT

 public:
  using Open = std::function<void(const std::filesystem::path&)>;
  // Fills `menu` anew each time `fileMenu`, which holds it, opens, so that
  // it lists what another window of the editor opened too; greyed out when
  // there is nothing to list.
  RecentFilesMenu(QMenu* fileMenu, QMenu* menu, Open open);

  // The entries again, from the settings.
  void Fill();

 private:
  void Choose(const std::filesystem::path& file);

  QMenu* menu_;
  Open open_;
};
