#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace {

// The text part shared by the line edits and the lists: Qt's own boundary
// search, except where it does not come back.
class EndSafeText : public QAccessibleTextInterface {
 public:
  // Qt 6.4's search for the word or sentence at the very end of the text
  // never returns (QTextBoundaryFinder::toNextBoundary answers -1 there and
  // the search asks again), which hangs the program when a screen reader
  // asks with the caret at the end. The item there is the last one, which
  // the offset before the end finds.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    const int length = characterCount();
    if (offset == -2) offset = cursorPosition();
    if (offset == -1) offset = length;
    if (offset == length && length > 0 &&
        (type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary)) {
      offset = length - 1;
    }
    return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
  }

  // One run without attributes covers the whole text. Qt answers an empty
  // run at every offset, which a screen reader reads as runs one character
  // each and, joining them, leaves the last character out ("60" for 600).
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }
};

// A line edit as Qt's own accessible line edit shows it, with the text
// part above.
class LineEditAccessible : public QAccessibleWidget,
                           public EndSafeText,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  QString text(QAccessible::Text t) const override {
    QString str;
    if (t == QAccessible::Value) {
      if (Shown()) {
        str = edit()->text();
      } else if (edit()->echoMode() != QLineEdit::NoEcho) {
        str = QString(edit()->text().size(), QLatin1Char('*'));
      }
    }
    if (str.isEmpty()) str = QAccessibleWidget::text(t);
    if (str.isEmpty() && t == QAccessible::Description) str = edit()->placeholderText();
    return str;
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    QString typed = text;
    int position = 0;
    if (const QValidator* validator = edit()->validator();
        validator && validator->validate(typed, position) != QValidator::Acceptable) {
      return;
    }
    edit()->setText(typed);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = edit()->isReadOnly();
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  QRect characterRect(int offset) const override {
    const QString all = edit()->text();
    if (!Shown() || offset < 0 || offset >= all.size()) return QRect();
    // Where the caret is drawn is all Qt tells of where the text lies; a
    // character lies the widths of the characters between away from it.
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit()->font());
    const int x = caret.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(edit()->cursorPosition()));
    QRect rect(x, caret.top(), metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
    rect.moveTo(edit()->mapToGlobal(rect.topLeft()));
    return rect;
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0) return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
  }
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset || !Shown()) return QString();
    return edit()->text().mid(startOffset, endOffset - startOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    if (!Shown()) return Hidden(startOffset, endOffset);
    if (offset == -2) offset = cursorPosition();
    return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    if (!Shown()) return Hidden(startOffset, endOffset);
    if (offset == -2) offset = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    if (!Shown()) return Hidden(startOffset, endOffset);
    return EndSafeText::textAtOffset(offset, type, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) edit()->deselect();
  }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(edit()->text().size()); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
  }

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override {
    edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    edit()->setText(edit()->text().insert(offset, text));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  // A password's characters are not told.
  bool Shown() const { return edit()->echoMode() == QLineEdit::Normal; }
  static QString Hidden(int* startOffset, int* endOffset) {
    *startOffset = *endOffset = -1;
    return QString();
  }
};

// A drop-down list as Qt's own accessible list shows it, but named as the
// other controls are (its accessible name, else its buddy label) on every
// system. On Linux Qt names a list by its current entry instead, and gives a
// screen reader no other way to the entry of a list that cannot be typed
// into, so its label named nothing that was spoken with it. Such a list
// tells its current entry as its value and as a read-only text, where a
// screen reader looks for what it shows; a list that takes typing tells it
// by its text part, a child. Whether it takes typing is asked each time:
// Qt asks for the interface as soon as the list exists, before a form has
// made it editable.
class ListAccessible : public QAccessibleWidget, public EndSafeText {
 public:
  explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  // The drop-down part, then the text part of a list that takes typing.
  int childCount() const override { return list()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(list()->view());
    if (index == 1 && list()->isEditable()) {
      return QAccessible::queryAccessibleInterface(list()->lineEdit());
    }
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == list()->view()) return 0;
    if (list()->isEditable() && child->object() == list()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (list()->isEditable() && list()->lineEdit()->rect().contains(x, y)) return child(1);
    return nullptr;
  }
  // The list is the focus proxy of its text part, which is where the
  // typing goes all the same.
  QAccessibleInterface* focusChild() const override {
    return list()->isEditable() ? child(1) : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = list()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& actionName) override {
    if (actionName != showMenuAction() && actionName != pressAction()) return;
    if (list()->view()->isVisible()) {
      list()->hidePopup();
    } else {
      list()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString& actionName) const override {
    Q_UNUSED(actionName);
    return {};
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && !list()->isEditable()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface: the current entry, read-only.
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return QString();
    return list()->currentText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int position) override { Q_UNUSED(position); }
  int selectionCount() const override { return 0; }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    Q_UNUSED(selectionIndex);
    *startOffset = *endOffset = 0;
  }
  void addSelection(int startOffset, int endOffset) override {
    Q_UNUSED(startOffset);
    Q_UNUSED(endOffset);
  }
  void removeSelection(int selectionIndex) override { Q_UNUSED(selectionIndex); }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    Q_UNUSED(selectionIndex);
    Q_UNUSED(startOffset);
    Q_UNUSED(endOffset);
  }
  QRect characterRect(int offset) const override {
    Q_UNUSED(offset);
    return QRect();
  }
  int offsetAtPoint(const QPoint& point) const override {
    Q_UNUSED(point);
    return -1;
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    Q_UNUSED(startIndex);
    Q_UNUSED(endIndex);
  }

 private:
  QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* EditorAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("QLineEdit")) {
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(edit);
  } else if (className == QLatin1String("QComboBox")) {
    if (auto* list = qobject_cast<QComboBox*>(object)) return new ListAccessible(list);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(EditorAccessible); }

void AnnounceCurrentEntry(QComboBox* list) {
  if (!QAccessible::isActive() || !list->hasFocus() || list->currentIndex() < 0) return;
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list->view());
  QAccessibleTableInterface* entries = view ? view->tableInterface() : nullptr;
  QAccessibleInterface* entry =
      entries ? entries->cellAt(list->currentIndex(), list->modelColumn()) : nullptr;
  if (!entry) return;
  QAccessibleEvent event(entry, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}
