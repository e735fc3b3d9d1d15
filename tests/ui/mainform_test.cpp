// The main window as a user first meets it: its controls, texts and states,
// what the numeric edits take, the typing limits, the code lists' completion,
// the About window and Exit.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include "../support/itemfixture.h"
#include "ui/aboutform.h"
#include "uitest.h"

using namespace uitest;

// Drives the main window with simulated clicks, keys and menu commands, and compares what it shows
// with literal expected values. Tests of the bare window build a TMainForm; tests that type, pick
// a record or turn the wheel build a Loaded, whose constructor writes a weapon file and opens it
// through the file dialog. Slots ending in _data fill a table, and Qt Test runs the slot of the
// same name once per row. Widgets are found by object name, so renaming one breaks the lookup.
// Windows are not shared between tests, but the clipboard and the keyboard focus are, so a test
// sets them before relying on them.
class MainFormTest : public QObject {
  Q_OBJECT

 private:
  // A window with a loaded file, for the tests that need editing enabled.
  struct Loaded {
    // Declared before the form, so it is destroyed after it: members go in reverse order, and the
    // folder has to outlive the window that has a file from it open.
    tarvoss::testing::TempDir dir;
    TMainForm form;
    DialogDriver driver;
    explicit Loaded(std::vector<Weapon> weapons = {}) {
      WriteItemFile(dir / "items.def", std::move(weapons));
      form.show();
      // The driver answers the file dialog and returns the dialogs that appeared. A load that had
      // something to say would add a message to that list, so a count of one also proves that the
      // file was accepted silently.
      const auto seen = openFile(form, dir / "items.def", driver);
      QVERIFY2(seen.size() == 1, "only the file dialog appears");
    }
  };

 private slots:
  void windowFrame() {
    TMainForm form;
    form.show();
    QCOMPARE(form.objectName(), QStringLiteral("MainForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Tarvoss Weapon Value Editor"));
    // The central area is exactly its two parts stacked, as the controls table gives them: the
    // tool bar's 25 pixels and the group box's 148 make 173, both 475 wide.
    QCOMPARE(form.centralWidget()->size(), QSize(475, 173));
    // Equal minimum and maximum sizes are what fix the window's size. The flags alone would take
    // away the maximize button but still let the frame be dragged.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Both sizes must be in the icon itself. A single size would still be drawn by scaling, so the
    // loss of the other would not show in any other check here.
    const QList<QSize> iconSizes = form.windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
  }

  void menus() {
    TMainForm form;
    auto* bar = child<QMenuBar>(form, "MainMenu");
    auto* file = child<QMenu>(form, "FileMenu");
    auto* edit = child<QMenu>(form, "EditMenu");
    auto* view = child<QMenu>(form, "ViewMenu");
    auto* help = child<QMenu>(form, "HelpMenu");
    // A submenu stands in its parent as its menuAction(), so comparing these pointers checks both
    // which menus there are and their order. An added, missing or moved menu fails here before any
    // title is looked at.
    QCOMPARE(bar->actions(), (QList<QAction*>{file->menuAction(), edit->menuAction(),
                                              view->menuAction(), help->menuAction()}));
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(edit->title(), QStringLiteral("&Edit"));
    QCOMPARE(view->title(), QStringLiteral("&View"));
    QCOMPARE(help->title(), QStringLiteral("&Help"));
    auto* encoding = child<QMenu>(form, "TextEncodingMenu");
    QCOMPARE(view->actions(),
             (QList<QAction*>{
                 child<QAction>(form, "AllWeaponsMenu"), child<QAction>(form, "BalanceChartMenu"),
                 child<QAction>(form, "CompareMenu"), child<QAction>(form, "ShowBaselineMenu"),
                 child<QAction>(form, "ShowFiguresMenu"), encoding->menuAction(),
                 child<QMenu>(form, "LanguageMenu")->menuAction()}));
    QCOMPARE(encoding->title(), QStringLiteral("Text &Encoding"));
    // Every single-byte code page by name, the one in force (the system's,
    // Western under the tests' C locale) checked, and only it.
    QStringList pages;
    for (const QAction* page : encoding->actions()) {
      pages << page->text();
      QVERIFY(page->isCheckable());
      // Comparing two booleans covers both directions in one line: the Western entry fails if it
      // is unchecked, and another entry fails if it is checked as well.
      QCOMPARE(page->isChecked(), page->objectName() == QStringLiteral("CodePage1252Menu"));
    }
    QCOMPARE(pages, (QStringList{"Central European (Windows-1250)", "Cyrillic (Windows-1251)",
                                 "Western (Windows-1252)", "Greek (Windows-1253)",
                                 "Turkish (Windows-1254)", "Hebrew (Windows-1255)",
                                 "Arabic (Windows-1256)", "Baltic (Windows-1257)",
                                 "Vietnamese (Windows-1258)", "Thai (Windows-874)"}));
    // The count comes first because a failed QCOMPARE leaves the test, so the indexing below
    // cannot run past the end of a shorter menu. The File menu's ten entries are guarded the same
    // way.
    QCOMPARE(edit->actions().size(), 6);
    QCOMPARE(edit->actions()[0], child<QAction>(form, "UndoMenu"));
    QCOMPARE(edit->actions()[1], child<QAction>(form, "RedoMenu"));
    // Separators are recognised by their kind, as there is no object name to look them up by, and
    // they count as entries when the positions are numbered.
    QVERIFY(edit->actions()[2]->isSeparator());
    QCOMPARE(edit->actions()[3], child<QAction>(form, "AdjustMenu"));
    QCOMPARE(edit->actions()[4], child<QAction>(form, "RevertMenu"));
    QCOMPARE(edit->actions()[5], child<QAction>(form, "DiscardMenu"));
    QCOMPARE(child<QAction>(form, "AllWeaponsMenu")->text(), QStringLiteral("&All Weapons"));
    // Nothing to show before a file is open.
    QVERIFY(!child<QAction>(form, "AllWeaponsMenu")->isEnabled());
    QCOMPARE(file->actions().size(), 10);
    QCOMPARE(file->actions()[0], child<QAction>(form, "OpenMenu"));
    QCOMPARE(file->actions()[1], child<QMenu>(form, "OpenRecentMenu")->menuAction());
    QCOMPARE(file->actions()[1]->text(), QStringLiteral("Open &Recent"));
    QCOMPARE(file->actions()[2], child<QAction>(form, "SaveAllMenu"));
    QVERIFY(file->actions()[3]->isSeparator());
    QCOMPARE(file->actions()[4], child<QAction>(form, "MergeMenu"));
    QCOMPARE(file->actions()[5], child<QAction>(form, "PatchMenu"));
    QCOMPARE(file->actions()[6], child<QAction>(form, "ExportPatchMenu"));
    QCOMPARE(file->actions()[7], child<QAction>(form, "ExportChartMenu"));
    QVERIFY(file->actions()[8]->isSeparator());
    QCOMPARE(file->actions()[9], child<QAction>(form, "ExitMenu"));
    // The ampersand marks the access key. Export Patch uses X and Export Chart H, which keeps them
    // apart from Exit's E and from the P of Apply Patch; a new File entry needs a letter that none
    // of the others has.
    QCOMPARE(child<QAction>(form, "ExportPatchMenu")->text(), QStringLiteral("E&xport Patch..."));
    QCOMPARE(child<QAction>(form, "BalanceChartMenu")->text(), QStringLiteral("Balance C&hart"));
    QCOMPARE(child<QAction>(form, "ExportChartMenu")->text(), QStringLiteral("Export C&hart..."));
    QCOMPARE(child<QAction>(form, "MergeMenu")->text(), QStringLiteral("&Merge Mod..."));
    QCOMPARE(child<QAction>(form, "PatchMenu")->text(), QStringLiteral("Apply &Patch..."));
    QCOMPARE(child<QAction>(form, "SaveAllMenu")->text(), QStringLiteral("Save &All Weapons"));
    // The balancing commands have the keys every editor gives them.
    QCOMPARE(child<QAction>(form, "SaveAllMenu")->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(child<QAction>(form, "UndoMenu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // shortcuts() keeps its order and the first is the one shown beside the menu text, so swapping
    // the two redo keys fails this even though both would still work.
    QCOMPARE(child<QAction>(form, "RedoMenu")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                  QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    // Greyed out until a file is open.
    for (const char* name : {"SaveAllMenu", "UndoMenu", "RedoMenu", "MergeMenu", "PatchMenu",
                             "ExportPatchMenu", "BalanceChartMenu", "ExportChartMenu"}) {
      QVERIFY(!child<QAction>(form, name)->isEnabled());
    }
    QCOMPARE(help->actions(), QList<QAction*>{child<QAction>(form, "AboutMenu")});
    QCOMPARE(child<QAction>(form, "OpenMenu")->text(), QStringLiteral("&Open"));
    QCOMPARE(child<QAction>(form, "ExitMenu")->text(), QStringLiteral("&Exit"));
    QCOMPARE(child<QAction>(form, "AboutMenu")->text(), QStringLiteral("&About"));
    // These commands are reached by access keys and the mouse. Giving one a shortcut has to be a
    // deliberate change here too.
    for (const char* name : {"OpenMenu", "ExitMenu", "AllWeaponsMenu", "AboutMenu"}) {
      QVERIFY(child<QAction>(form, name)->shortcut().isEmpty());
    }
  }

  // The values of each row are streamed in the order in which the columns are added here. Geometry
  // is relative to the widget's parent, so the group box's children start again from its own top
  // left corner.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("parentName");

    QTest::newRow("WeaponNameBox") << "WeaponNameBox" << QRect(0, 2, 200, 21) << ""
                                   << "Click Here to Select A Weapon Record"
                                   << "ToolBar";
    QTest::newRow("SaveButton") << "SaveButton" << QRect(200, 2, 75, 22) << "Save"
                                << "Click Here to Save Current Record"
                                << "ToolBar";
    QTest::newRow("ToolBar") << "ToolBar" << QRect(0, 0, 475, 25) << ""
                             << ""
                             << "";
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(0, 25, 475, 148) << ""
                               << ""
                               << "";

    // One line of the form: a label and the control it names. Both share one hint, but controlHint
    // tells whether the control shows it as a tool tip; where it is false, controls() requires the
    // control's tool tip to be empty, and the label still has it.
    struct Row {
      const char* label;
      const char* caption;
      QRect labelAt;
      const char* control;
      QRect controlAt;
      const char* hint;
      bool controlHint;
    };
    // Lines are 24 pixels apart, from y = 16 to y = 112, in two columns. In the right column edits
    // and lists end at the same x although they differ in width: 360 + 105 and 320 + 145 are both
    // 465.
    const Row rows[] = {
        {"LabelObject",
         "Object",
         {16, 16, 97, 21},
         "EditObject",
         {120, 16, 105, 21},
         "Graphic object file",
         true},
        {"LabelRoundsPerClip",
         "RoundsPerClip",
         {16, 40, 97, 21},
         "EditRoundsPerClip",
         {120, 40, 105, 21},
         "Total rounds per clip/round",
         true},
        {"LabelTotalRounds",
         "TotalRounds",
         {16, 64, 97, 21},
         "EditTotalRounds",
         {120, 64, 105, 21},
         "Total Rounds",
         true},
        {"LabelRange",
         "Range",
         {16, 88, 97, 21},
         "EditRange",
         {120, 88, 105, 21},
         "Range of weapon",
         true},
        {"LabelDamage",
         "Damage",
         {16, 112, 97, 21},
         "EditDamage",
         {120, 112, 105, 21},
         "Total damage inflicted by weapon",
         true},
        {"LabelBurstRateMS",
         "BurstRateMS",
         {240, 16, 97, 21},
         "EditBurstRateMS",
         {360, 16, 105, 21},
         "Rate that the rounds shoot in milliseconds",
         true},
        {"LabelReloadRateMS",
         "ReloadRateMS",
         {240, 40, 89, 21},
         "EditReloadRateMS",
         {360, 40, 105, 21},
         "Rate that the weapon reloads in milliseconds",
         false},
        {"LabelRecoilStyle",
         "RecoilStyle",
         {240, 64, 73, 21},
         "EditRecoilStyle",
         {360, 64, 105, 21},
         "Type of recoil the weapon produces (0-7)",
         true},
        {"LabelSoundType",
         "SoundType",
         {240, 88, 81, 21},
         "SoundTypeBox",
         {320, 88, 145, 21},
         "Type of sound the weapon produces",
         false},
        {"LabelHoldingType",
         "HoldingType",
         {240, 112, 81, 21},
         "HoldingTypeBox",
         {320, 112, 145, 21},
         "The style the weapon is held",
         false},
    };
    // Each line yields two test rows, one for the label and one for the control, so ten lines add
    // twenty rows to the four above. The control's text is left empty because controls() does not
    // compare the text of edits and lists.
    for (const Row& row : rows) {
      QTest::newRow(row.label) << row.label << row.labelAt << row.caption << row.hint
                               << "GroupBox1";
      QTest::newRow(row.control) << row.control << row.controlAt << ""
                                 << (row.controlHint ? row.hint : "") << "GroupBox1";
    }
  }

  void controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, parentName);

    // The window is not shown, so the geometry compared is what the constructor set and not the
    // result of a layout done on showing.
    TMainForm form;
    auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->toolTip(), toolTip);
    if (!parentName.isEmpty()) QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // Only the kinds with a fixed caption are looked at further. Edits, lists and the tool bar
    // pass through with geometry, tool tip and parent checked, and their text column is ignored.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      QCOMPARE(label->text(), text);
      QVERIFY(label->font().bold());
      QVERIFY(label->alignment() & Qt::AlignVCenter);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QCOMPARE(button->text(), text);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      QCOMPARE(box->title(), QString());
    }
  }

  // What a screen reader is told: each control is related to its label and
  // named by it, on every system (Qt alone names a list by its text on
  // Linux); the weapon list's label is never shown.
  void controlsAreNamedByTheirLabels() {
    TMainForm form;
    form.show();
    const std::pair<const char*, const char*> labelled[] = {
        {"WeaponNameLabel", "WeaponNameBox"},
        {"LabelObject", "EditObject"},
        {"LabelRoundsPerClip", "EditRoundsPerClip"},
        {"LabelTotalRounds", "EditTotalRounds"},
        {"LabelRange", "EditRange"},
        {"LabelDamage", "EditDamage"},
        {"LabelBurstRateMS", "EditBurstRateMS"},
        {"LabelReloadRateMS", "EditReloadRateMS"},
        {"LabelRecoilStyle", "EditRecoilStyle"},
        {"LabelSoundType", "SoundTypeBox"},
        {"LabelHoldingType", "HoldingTypeBox"},
    };
    for (const auto& [labelName, controlName] : labelled) {
      auto* label = child<QLabel>(form, labelName);
      auto* control = child<QWidget>(form, controlName);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY2(accessible, controlName);
      // Each relation pairs an accessible object with the kind of relation. Exactly one is
      // required: none would leave the control unnamed, and two would make it ambiguous which
      // label a screen reader reads out.
      const auto relations = accessible->relations(QAccessible::Label);
      QVERIFY2(relations.size() == 1, controlName);
      QCOMPARE(relations.front().first->object(), label);
      QCOMPARE(accessible->text(QAccessible::Name), label->text());
    }
    // isHidden() is also true for a window that has not been shown yet, so this means something
    // only because the form was shown above: the label was hidden on its own account.
    QVERIFY(child<QLabel>(form, "WeaponNameLabel")->isHidden());
    QCOMPARE(child<QLabel>(form, "WeaponNameLabel")->text(), QStringLiteral("Weapon"));
  }

  void typeListHintsAreNeverShownAsToolTips() {
    TMainForm form;
    // The controls table demands empty tool tips for these two lists; this is the other half, that
    // the hint is still kept, as a status tip.
    QCOMPARE(child<QComboBox>(form, "SoundTypeBox")->statusTip(),
             QStringLiteral("Type of sound the weapon produces"));
    QCOMPARE(child<QComboBox>(form, "HoldingTypeBox")->statusTip(),
             QStringLiteral("The style the weapon is held"));
    // No status bar, so status tips never show.
    QCOMPARE(form.findChild<QStatusBar*>(), nullptr);
  }

  void tabOrder() {
    Loaded loaded;
    // The order is not simply top to bottom: EditObject, first in its column, comes after the two
    // rounds edits, and EditRecoilStyle comes last, after both lists below it.
    const QStringList expected = {"WeaponNameBox",   "SaveButton",      "EditRoundsPerClip",
                                  "EditTotalRounds", "EditObject",      "EditRange",
                                  "EditDamage",      "EditBurstRateMS", "EditReloadRateMS",
                                  "SoundTypeBox",    "HoldingTypeBox",  "EditRecoilStyle"};
    // A click opens the weapon list; Escape closes it and leaves it the focus.
    click(child<QWidget>(loaded.form, "WeaponNameBox"));
    pressKey(Qt::Key_Escape);
    QStringList visited = {QApplication::focusWidget()->objectName()};
    // Twelve Tabs from the first control give thirteen names. The last must be WeaponNameBox
    // again, which proves that the chain closes and that no further control takes the focus in
    // between.
    for (int i = 1; i <= expected.size(); ++i) {
      pressKey(Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected + QStringList{"WeaponNameBox"});
  }

  void onlyTheMenuIsUsableBeforeALoad() {
    TMainForm form;
    form.show();
    for (const char* name :
         {"WeaponNameBox", "SaveButton", "SoundTypeBox", "HoldingTypeBox", "EditObject",
          "EditRoundsPerClip", "EditTotalRounds", "EditRange", "EditDamage", "EditBurstRateMS",
          "EditReloadRateMS", "EditRecoilStyle"}) {
      QVERIFY2(!child<QWidget>(form, name)->isEnabled(), name);
    }
    QVERIFY(child<QAction>(form, "OpenMenu")->isEnabled());
    QCOMPARE(child<QComboBox>(form, "WeaponNameBox")->count(), 0);
    // With no file there are also no paths and no records, so code that runs before a load must
    // cope with all three being empty.
    QVERIFY(form.DefFilePath().isEmpty());
    QVERIFY(form.BackupFilePath().isEmpty());
    QVERIFY(form.Document().Cells().GetRecords().empty());
    // A click gives a disabled edit no focus, and the keys typed then reach nothing.
    auto* damage = child<QLineEdit>(form, "EditDamage");
    click(damage);
    QVERIFY(QApplication::focusWidget() != damage);
    pressKey(Qt::Key_1);
    QCOMPARE(damage->text(), QString());
  }

  void loadEnablesEditing() {
    Loaded loaded;
    for (QWidget* widget :
         loaded.form.findChild<QWidget*>("ClientArea")->findChildren<QWidget*>()) {
      // Chosen by name pattern and not from a list, so a new control named this way is covered
      // without a change here. GroupBox1 ends in a digit and does not match, nor do controls
      // inside a list whose names do not fit.
      if (widget->objectName().startsWith("Edit") || widget->objectName().endsWith("Box") ||
          widget->objectName() == "SaveButton") {
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
      }
    }
  }

  // Whatever reaches a numeric edit is held to one rule: a plain decimal
  // number (a leading minus, digits, one mark; a comma too in Range and
  // Damage), at most its length; anything else is not taken.
  void numericEditsTakeOnlyPlainNumbers_data() {
    // Each row gives the keys typed, one by one, and the text left afterwards. A key that would
    // break the rule is dropped and typing goes on with the next, so the result is often the input
    // with some characters missing.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    const QStringList numeric = {"EditRoundsPerClip", "EditTotalRounds", "EditRange",
                                 "EditDamage",        "EditBurstRateMS", "EditReloadRateMS"};
    for (const QString& edit : numeric) {
      QTest::newRow(qPrintable(edit + " digits")) << edit << "123"
                                                  << "123";
      // Range and Damage take an exponent too, as their values show one.
      const bool decimal = edit == "EditRange" || edit == "EditDamage";
      // Traced through: a, b and + are dropped everywhere. Range and Damage keep the e and then
      // also the minus after it, giving -12e-, an unfinished number that must be allowed while
      // typing. The whole numbers drop the e, and the last minus is then not in front, which
      // leaves -12.
      QTest::newRow(qPrintable(edit + " letters and signs"))
          << edit << "a-1b+2e-" << (decimal ? "-12e-" : "-12");
      QTest::newRow(qPrintable(edit + " one point")) << edit << "1..5"
                                                     << "1.5";
      // The integers keep the point typeable, so Save can refuse a fraction by name.
      QTest::newRow(qPrintable(edit + " blank and comma"))
          << edit << " 1,2" << (decimal ? "1,2" : "12");
    }
    // The comma already is the one mark, so the point after it is dropped and the digits close up:
    // 1,2.3 becomes 1,23.
    QTest::newRow("one mark, comma or point") << "EditDamage"
                                              << "1,2.3"
                                              << "1,23";
    QTest::newRow("minus only in front") << "EditRange"
                                         << "1-2"
                                         << "12";
    QTest::newRow("RecoilStyle digit") << "EditRecoilStyle"
                                       << "5"
                                       << "5";
    // A lone minus is no number yet, but it has to be accepted or a negative value could not be
    // typed at all.
    QTest::newRow("RecoilStyle minus") << "EditRecoilStyle"
                                       << "-"
                                       << "-";
    // The 2 cannot come from the key, so it is what the edit held before: a refused key leaves the
    // old value standing and does not empty the edit.
    QTest::newRow("RecoilStyle letter") << "EditRecoilStyle"
                                        << "x"
                                        << "2";
    QTest::newRow("RecoilStyle one character") << "EditRecoilStyle"
                                               << "57"
                                               << "5";
    // Every value a field can store can be typed: an int32's longest text,
    // a float's longest shortest text, and one with an exponent.
    QTest::newRow("eleven characters in a whole number") << "EditTotalRounds"
                                                         << "-21474836489"
                                                         << "-2147483648";
    QTest::newRow("eleven in RoundsPerClip") << "EditRoundsPerClip"
                                             << "100000"
                                             << "100000";
    // The minus counts towards the limit. 23 characters are typed and 22 remain: the minus and the
    // first 21 digits.
    QTest::newRow("22 characters in a float") << "EditDamage"
                                              << "-1234567890123456789012"
                                              << "-123456789012345678901";
    QTest::newRow("a float's exponent") << "EditRange"
                                        << "1.5e-07"
                                        << "1.5e-07";
    // The second e is dropped but the digit after it is kept, so it joins the first exponent:
    // 1e5e5 becomes 1e55.
    QTest::newRow("one exponent only") << "EditRange"
                                       << "1e5e5"
                                       << "1e55";
    QTest::newRow("Object takes anything") << "EditObject"
                                           << "Gun-1 b,x"
                                           << "Gun-1 b,x";
    QTest::newRow("Object sixteen at most") << "EditObject"
                                            << "abcdefghijklmnopqrs"
                                            << "abcdefghijklmnop";
  }

  void numericEditsTakeOnlyPlainNumbers() {
    QFETCH(QString, edit);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    // A new window for each row, so every row starts from the values in the file. The row that
    // types a letter into EditRecoilStyle depends on that.
    Loaded loaded;
    auto* control = child<QLineEdit>(loaded.form, qPrintable(edit));
    QVERIFY(typeInto(control, keys));
    QCOMPARE(control->text(), expected);
  }

  // Select all, the clipboard and undo work as in any line edit; a paste is
  // taken whole or not at all, by the same rule as typing.
  void standardEditingKeysWorkAndPastesFollowTheRule() {
    Loaded loaded;
    auto* edit = child<QLineEdit>(loaded.form, "EditTotalRounds");
    QVERIFY(typeInto(edit, "12"));
    pressKey(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(typeKeys(edit, "77"));
    QCOMPARE(edit->text(), QStringLiteral("77"));
    // One undo must bring back the 12: replacing the selection and typing both sevens count as a
    // single step.
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));

    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
    // Cutting leaves the edit empty, which is allowed, and puts 12 back on the clipboard for the
    // paste that follows.
    pressKey(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));

    struct Paste {
      const char* clip;
      const char* result;
    };
    // The rule is applied to the text as it would be after the paste. 12 and 999 give 12999, which
    // is fine; 12 and -40 give 12-40, with the minus inside. Ten digits after 12 make twelve
    // characters, one more than the eleven this edit takes.
    const Paste pastes[] = {
        {"999", "12999"},     {"3.5", "123.5"},
        {"-40", "12"},         // a minus inside the number: refused whole
        {"-1e20", "12"},       // an exponent
        {"1234567890", "12"},  // longer than the edit takes: not cut
    };
    for (const Paste& paste : pastes) {
      QVERIFY(typeInto(edit, "12"));
      // Moves the cursor behind the 12, so the clip is appended. Pasted in front or over a
      // selection, -40 would be a proper number and the refusal would not be tested.
      pressKey(Qt::Key_End);
      QApplication::clipboard()->setText(QString::fromLatin1(paste.clip));
      pressKey(Qt::Key_Insert, Qt::ShiftModifier);
      QCOMPARE(edit->text(), QString::fromLatin1(paste.result));
    }
    // With everything selected a paste would replace the old text. A refused one must not delete
    // the selection first, so the 12 is still there afterwards.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("-1e20"));
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("-4"));
    // The selection is not made again, so this also shows that the refused paste left it in place:
    // -4 replaces the whole text. Inserted after the 12 it would be refused for its minus.
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("-4"));
  }

  // A name longer than the field is never cut to one nobody typed.
  void tooLongAPasteIsRefusedWholeInTheObjectEdit() {
    Loaded loaded;
    auto* edit = child<QLineEdit>(loaded.form, "EditObject");
    QVERIFY(typeInto(edit, "gun"));
    // 32 characters by itself, twice what the edit takes, so it is refused and not cut to sixteen.
    // The shorter one below makes 3 + 7 = 10 characters and goes in.
    QApplication::clipboard()->setText(QStringLiteral("a_really_long_object_name_v2.4ds"));
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("gun"));
    QApplication::clipboard()->setText(QStringLiteral("_v2.4ds"));
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("gun_v2.4ds"));
  }

  void programTextIsNotCutAndCanBeShortened() {
    Weapon big;
    // Three characters where typing allows one: a value from a file can exceed what the user may
    // type, and it must be shown in full so that saving does not quietly change it.
    big.recoilStyle = 123;
    big.object = "abcdefghijklmnop";
    Loaded loaded({big});
    auto* recoil = child<QLineEdit>(loaded.form, "EditRecoilStyle");
    QCOMPARE(recoil->text(), QStringLiteral("123"));
    // Over the limit: typing adds nothing, but deleting works.
    QVERIFY(focusByClick(recoil));
    // Puts the cursor behind the 3, so that the backspace below removes that digit.
    pressKey(Qt::Key_End);
    QVERIFY(typeKeys(recoil, "7"));
    QCOMPARE(recoil->text(), QStringLiteral("123"));
    QVERIFY(typeKeys(recoil, "\b"));
    QCOMPARE(recoil->text(), QStringLiteral("12"));
    // After the deletion the text has two characters, still above the limit of one, so the 9 is
    // refused as the 7 was.
    QVERIFY(typeKeys(recoil, "9"));
    QCOMPARE(recoil->text(), QStringLiteral("12"));
    QCOMPARE(child<QLineEdit>(loaded.form, "EditObject")->text(),
             QStringLiteral("abcdefghijklmnop"));
  }

  void longValuesShowFromTheirFirstCharacter() {
    Weapon wide, other;
    wide.object = "wwwwmmmmwwwwmmmm";
    Loaded loaded({wide, other});
    // Shown again after another record, too.
    pickWeapon(loaded.form, 1);
    // Going to the second record and back sets the edit's text anew, and setting a text normally
    // leaves the cursor at its end, which would scroll the start of a long one out of view.
    pickWeapon(loaded.form, 0);
    for (const char* name : {"EditObject"}) {
      auto* edit = child<QLineEdit>(loaded.form, name);
      // A check on the test itself: were the text narrower than the edit, nothing could scroll and
      // the checks below would prove nothing.
      QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width(), name);
      // The cursor before the first character sits at the edit's left edge:
      // nothing of the start is scrolled out of sight.
      QCOMPARE(edit->cursorPosition(), 0);
      // The cursor position alone does not show how far the text is scrolled; the cursor's
      // rectangle does. Four pixels allow for the frame and margins.
      QVERIFY2(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <=
                   edit->contentsRect().left() + 4,
               name);
    }
  }

  void everyTextFitsItsControl() {
    Loaded loaded;
    trigger(loaded.form, "AboutMenu");
    TAboutForm* about = loaded.form.GetAboutForm();
    QVERIFY(about);
    // The family really used is compared, not the one asked for. If none of these is present,
    // another font steps in with other widths, and the measurements below would be about the wrong
    // font.
    const QStringList fonts = {"MS Sans Serif", "Liberation Sans", "Arial"};
    QList<QLabel*> labels = loaded.form.findChildren<QLabel*>();
    labels += about->findChildren<QLabel*>();
    // Thirteen labels are known: ten captions, the hidden WeaponNameLabel and the two in the About
    // window. Without this a failed search would give an empty list and the loop would pass.
    QVERIFY(labels.size() >= 13);
    for (QLabel* label : labels) {
      const QString what = label->objectName() + ": " + label->text();
      QVERIFY2(fonts.contains(QFontInfo(label->font()).family()), qPrintable(what));
      QVERIFY2(
          label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
          qPrintable(what));
    }
    auto* save = child<QPushButton>(loaded.form, "SaveButton");
    // Four pixels are kept free on each side for the button's border: at a width of 75 the caption
    // must stay below 67.
    QVERIFY(save->fontMetrics().horizontalAdvance(save->text()) < save->width() - 8);

    for (const char* name : {"SoundTypeBox", "HoldingTypeBox", "WeaponNameBox"}) {
      auto* list = child<QComboBox>(loaded.form, name);
      QVERIFY(fonts.contains(QFontInfo(list->font()).family()));
      // The text part, less the line edit's own margins of 2 pixels a side.
      const int room = listPart(list, QStyle::SC_ComboBoxEditField).width() - 4;
      // The drop-down shows its rows whole.
      QVERIFY(openList(list));
      // Read only once the list is open, since the drop-down gets its real width when it is shown.
      const int rowRoom = list->view()->viewport()->width();
      for (int row = 0; row < list->count(); ++row) {
        const QString caption = list->itemText(row);
        const int width = list->fontMetrics().horizontalAdvance(caption);
        // The room in the line edit matters only where there is one; the row's width in the
        // drop-down is checked for each list.
        if (list->isEditable()) QVERIFY2(width <= room, qPrintable(caption));
        QVERIFY2(list->view()->sizeHintForIndex(list->model()->index(row, 0)).width() <= rowRoom,
                 qPrintable(caption));
      }
      // The drop-down has to be gone before the next list is opened, as an open popup takes the
      // mouse and the keys.
      pressKey(Qt::Key_Escape);
      QVERIFY(!list->view()->isVisible());
    }
  }

  // A wheel turned over a list changes it only when the list has the focus:
  // scrolling past it must not change a value or show another record.
  void theWheelTurnsOnlyAFocusedList_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("weapons") << "WeaponNameBox";
    QTest::newRow("sounds") << "SoundTypeBox";
    QTest::newRow("holdings") << "HoldingTypeBox";
  }

  void theWheelTurnsOnlyAFocusedList() {
    QFETCH(QString, name);
    Loaded loaded;
    auto* list = child<QComboBox>(loaded.form, qPrintable(name));
    auto* rounds = child<QLineEdit>(loaded.form, "EditRoundsPerClip");
    const int row = list->currentIndex();
    // A current row is needed, and at the end also one after it, so the test relies on the loaded
    // file leaving each list above its last row.
    QVERIFY(row >= 0);
    // Turned over the list's arrow. The wheel event goes to whatever is
    // under the pointer, as the platform sends it, and on up to the list.
    const QPoint centre = listPart(list, QStyle::SC_ComboBoxArrow).center();
    auto turn = [&] {
      QWidget* under = loaded.form.childAt(list->mapTo(&loaded.form, centre));
      // Makes sure the event starts at the list or inside it. With something else on top, the list
      // would stay unchanged for the wrong reason and the first half would pass.
      QVERIFY(under == list || list->isAncestorOf(under));
      const QPointF at = under->mapFrom(list, centre);
      // -120 is one notch towards the user, which moves a list to its next row.
      QWheelEvent wheel(at, under->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(under, &wheel);
    };
    // The focus is put on another edit first; otherwise the list might already hold it, and the
    // first turn would be the second case.
    QVERIFY(focusByClick(rounds));
    turn();
    QCOMPARE(list->currentIndex(), row);
    QCOMPARE(rounds->text(), QStringLiteral("0"));

    // The two kinds get the focus differently. A list without a line edit is opened and closed
    // again with Escape, which leaves it focused with no popup to catch the wheel.
    if (list->isEditable()) {
      QVERIFY(focusByClick(list));
    } else {
      QVERIFY(openList(list));
      pressKey(Qt::Key_Escape);
      QCOMPARE(QApplication::focusWidget(), list);
    }
    turn();
    // Exactly one row for one notch: the list must not move twice when the event also passes
    // through a widget inside it.
    QCOMPARE(list->currentIndex(), row + 1);
  }

  void aboutWindow() {
    TMainForm form;
    form.show();
    // The About window is made on first use, so callers of GetAboutForm() must expect null before
    // that.
    QCOMPARE(form.GetAboutForm(), nullptr);
    trigger(form, "AboutMenu");
    TAboutForm* about = form.GetAboutForm();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->objectName(), QStringLiteral("AboutForm"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(about->size(), QSize(215, 73));
    QCOMPARE(child<QLabel>(*about, "StaticText1")->text(),
             QStringLiteral("Tarvoss Weapon Value Editor"));
    QVERIFY(child<QLabel>(*about, "StaticText1")->font().bold());
    QCOMPARE(child<QLabel>(*about, "StaticText6")->text(), QStringLiteral("Version 0.0.0.9b"));
    QCOMPARE(child<QLabel>(*about, "StaticText6")->geometry(), QRect(67, 24, 81, 17));

    // Asked for again while open, it stays where it is.
    trigger(form, "AboutMenu");
    QVERIFY(about->isVisible());
    // Not modal, so the main window stays usable beside it, and triggering the command again while
    // it is open is something a user can really do.
    QVERIFY(!about->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Centred on the main window, give or take the frame's rounding.
    QVERIFY((about->frameGeometry().center() - form.frameGeometry().center()).manhattanLength() <=
            4);

    // Moved, closed and shown again: where it was left.
    about->move(40, 30);
    // Closing must only hide the window. The same pointer is used afterwards, and the position
    // survives because the object does; centring happens on the first showing and must not be
    // repeated on later ones.
    about->close();
    QVERIFY(!about->isVisible());
    trigger(form, "AboutMenu");
    QVERIFY(about->isVisible());
    QCOMPARE(about->pos(), QPoint(40, 30));
  }

  void exitClosesTheWindow() {
    TMainForm form;
    form.show();
    DialogDriver driver;
    // No answers are given to the driver, as no dialog is expected: without a file there are no
    // changes to ask about. A question would turn up in the returned list and fail the next check.
    const auto seen = driver.run([&] { trigger(form, "ExitMenu"); });
    QVERIFY(seen.empty());
    QVERIFY(!form.isVisible());
  }
};

// The include after this line is required because the Q_OBJECT class is defined in a source file:
// it brings in the generated meta-object code, without which the slots could not be found or the
// program linked.
UITEST_MAIN(MainFormTest)
#include "mainform_test.moc"
