/*
 * Drives the Qt widgets behind gadgets as a person would, for tests, and reads back what they
 * show. Mouse, wheel, enter, leave, close and context-menu events are built by hand and sent with
 * sendEvent to the gadget's client widget, so the handlers have run before each function returns.
 * Keys, typing, heading, row and node clicks go through the Qt test library instead, and menu
 * items are triggered directly. CancelNextRequester must be armed before the call that opens a
 * modal requester: its timer then fires inside the requester's own event loop, records the
 * requester's texts and closes it with Escape.
 */
#include "gui/input_simulation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cctype>
#include <stdexcept>

#include "gui/event.h"
#include "gui/native.h"
#include "gui/qt_text.h"

namespace strohvik {
namespace {

// Only gadgets whose native part has a client widget take pointer input; any other gadget throws
// here.
QWidget& InputWidget(TGadget& gadget) {
  QWidget* widget = gadget.GetNative().client;
  if (widget == nullptr) throw std::logic_error(gadget.Name() + " takes no mouse input");
  return *widget;
}

// Any button other than left and right maps to the middle button.
Qt::MouseButton QtButton(int button) {
  switch (button) {
    case kMouseLeft: return Qt::LeftButton;
    case kMouseRight: return Qt::RightButton;
    default: return Qt::MiddleButton;
  }
}

// The texts a person reads on a window: its buttons, labels and column headings.
std::vector<std::string> TextsOn(const QWidget& window) {
  // Texts come in this order: menu actions, then buttons, labels and header sections, each
  // searched through all descendants.
  std::vector<std::string> texts;
  // A menu's items, without the marks and the keys of their shortcuts.
  for (const QAction* action : window.actions()) texts.push_back(ToUtf8(action->iconText().section('\t', 0, 0)));
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) texts.push_back(ToUtf8(button->text()));
  for (const QLabel* label : window.findChildren<QLabel*>()) texts.push_back(ToUtf8(label->text()));
  for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
    for (int section = 0; section < header->count(); ++section) {
      texts.push_back(ToUtf8(header->model()->headerData(section, header->orientation()).toString()));
    }
  }
  return texts;
}

// Looks first for an active pop-up, then for an active modal widget. While neither is visible it
// tries again every 10 ms, however long that takes. When one is found it overwrites *seen and
// closes the requester with Escape, so the vector must live until then.
void LookAtRequesterWhenShown(std::vector<std::string>* seen) {
  QWidget* requester = QApplication::activePopupWidget();
  if (requester == nullptr) requester = QApplication::activeModalWidget();
  if (requester == nullptr || !requester->isVisible()) {
    QTimer::singleShot(10, [seen] { LookAtRequesterWhenShown(seen); });
    return;
  }
  *seen = TextsOn(*requester);
  QTest::keyClick(requester, Qt::Key_Escape);
}

QPoint MiddleOfRow(QTableView& view, int row) {
  // Scrolls first so that the row's rectangle lies inside the viewport; the click lands in the
  // middle of column 0.
  view.scrollTo(view.model()->index(row, 0));
  return view.visualRect(view.model()->index(row, 0)).center();
}

QTableView& TableViewOf(TGadget& table) {
  auto* view = qobject_cast<QTableView*>(table.GetNative().widget);
  if (view == nullptr) throw std::logic_error("not a table: " + table.Name());
  return *view;
}

}  // namespace

void SimulateMouseEnter(TGadget& gadget, int x, int y) {
  QWidget& widget = InputWidget(gadget);
  const QPointF at(x, y);
  QEnterEvent enter(at, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &enter);
}

void SimulateMouseLeave(TGadget& gadget) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&InputWidget(gadget), &leave);
}

void SimulateMouseMove(TGadget& gadget, int x, int y) {
  QWidget& widget = InputWidget(gadget);
  const QPointF at(x, y);
  // A move with no button held.
  QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

void SimulateMouseButton(TGadget& gadget, bool down, int button, int x, int y) {
  QWidget& widget = InputWidget(gadget);
  const QPointF at(x, y);
  const Qt::MouseButton qtButton = QtButton(button);
  // A press lists its button as held; a release lists none.
  QMouseEvent press(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), qtButton,
                    down ? qtButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

void SimulateMouseWheel(TGadget& gadget, int steps, int x, int y) {
  QWidget& widget = InputWidget(gadget);
  const QPointF at(x, y);
  // 120 units make one wheel notch, so steps = -2 gives an angle delta of -240 on the vertical
  // axis.
  QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &wheel);
}

// Enters before pressing, as a real pointer arrives before it clicks; the release below leaves
// again.
void SimulatePointerPress(TGadget& gadget, int button, int x, int y) {
  SimulateMouseEnter(gadget, x, y);
  SimulateMouseButton(gadget, true, button, x, y);
}

void SimulatePointerRelease(TGadget& gadget, int button, int x, int y) {
  SimulateMouseButton(gadget, false, button, x, y);
  SimulateMouseLeave(gadget);
}

void SimulateCloseRequest(TGadget& window) {
  QCloseEvent close;
  // The window's handler decides whether it accepts or ignores the close.
  QApplication::sendEvent(window.GetNative().widget, &close);
}

void SimulateContextClick(TGadget& gadget, int x, int y) {
  QWidget& widget = InputWidget(gadget);
  // The desktop reports the click to the innermost widget under the pointer, such as a
  // tree's viewport.
  const QPoint at(x, y);
  // For example, a point on a tree view usually falls on its viewport child, and the position is
  // mapped into that child's coordinates.
  QWidget* under = widget.childAt(at);
  QWidget& target = under != nullptr ? *under : widget;
  QContextMenuEvent click(QContextMenuEvent::Mouse, target.mapFrom(&widget, at), widget.mapToGlobal(at));
  QApplication::sendEvent(&target, &click);
}

void SimulateKeyChord(TGadget& window, const std::string& chord) {
  // Only the first combination of the chord is used: "Ctrl+L" becomes key L with the Control
  // modifier.
  const QKeyCombination keys = QKeySequence(QString::fromStdString(chord))[0];
  QWidget* widget = window.GetNative().widget;
  // With no focused child, the window widget itself receives the key.
  QWidget* focus = widget->focusWidget();
  // The test library's key clicks pass the toolkit's shortcut resolution, as typing does.
  QTest::keyClick(focus != nullptr ? focus : widget, keys.key(), keys.keyboardModifiers());
}

void SimulateMenuChoice(TGadget& item) {
  // Gadgets without an action are ignored.
  if (QAction* action = item.GetNative().action) action->trigger();
}

void SimulateHeadingClick(TGadget& table, int column) {
  QHeaderView* header = TableViewOf(table).horizontalHeader();
  // sectionViewportPosition takes horizontal scrolling into account; the point is the middle of
  // the section at half the header's height.
  const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

void SimulateRowClick(TGadget& table, int row) {
  QTableView& view = TableViewOf(table);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, MiddleOfRow(view, row));
}

void SimulateRowDoubleClick(TGadget& table, int row) {
  QTableView& view = TableViewOf(table);
  const QPoint at = MiddleOfRow(view, row);
  // A single click comes before the double click, matching the press sequence of a real double
  // click.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void SimulateLinkClick(TGadget& hyperLink) {
  // Emits the signal directly with a fixed argument, whatever link the label holds; gadgets that
  // are not labels do nothing.
  if (auto* label = qobject_cast<QLabel*>(hyperLink.GetNative().widget)) emit label->linkActivated("link");
}

std::string DrawnText(TGadget& gadget) {
  const TGadget::Native& native = gadget.GetNative();
  QString text;
  // Menu actions give their text, push buttons theirs, and every other gadget yields an empty
  // string.
  if (native.action) text = native.action->text();
  else if (auto* button = qobject_cast<QPushButton*>(native.widget)) text = button->text();
  // An action's icon text is its text as menus draw it, the shortcut marks taken out.
  return ToUtf8(QAction(text).iconText());
}

// Qt's top-level list includes hidden windows as well.
int TopLevelWindowCount() { return static_cast<int>(QApplication::topLevelWidgets().size()); }

PixmapPtr Photograph(TGadget& gadget) {
  // ARGB32 makes pixel() return 0xAARRGGBB values, which are copied one by one into a new picture
  // of the same size.
  const QImage image = gadget.GetNative().widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  PixmapPtr picture = TPixmap::Create(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) picture->WritePixel(x, y, image.pixel(x, y));
  return picture;
}

void SimulateTabClick(TGadget& strip, int index) {
  // Sets the index without any mouse input, so the tab bar's change signal fires only if the index
  // actually changes; strips without a tab bar are ignored.
  if (QTabBar* bar = strip.GetNative().tabBar) bar->setCurrentIndex(index);
}

void SimulateTyping(TGadget& field, const std::string& text) {
  QWidget& widget = *field.GetNative().widget;
  widget.setFocus();
  // Select-all followed by Backspace clears the existing text before typing.
  QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&widget, Qt::Key_Backspace);
  // Each character as the keyboard sends it; one without a key of its own, such as "€",
  // arrives as text alone.
  for (const QChar character : FromUtf8(text)) {
    // Qt key codes for ASCII letters and digits equal their uppercase codes: "a" is sent as
    // Qt::Key_A with the text "a", while "." or "€" go as Key_unknown carrying only the text.
    const char32_t upper = character.toUpper().unicode();
    const bool ownKey = upper < 0x80 && (std::isalnum(static_cast<int>(upper)) != 0 || upper == ' ');
    QTest::sendKeyEvent(QTest::Click, &widget, ownKey ? Qt::Key(upper) : Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
  }
}

void SimulateNodeDoubleClick(TGadget& tree, TTreeNode& node) {
  QTreeWidget* treeWidget = tree.GetNative().tree;
  QTreeWidgetItem* item = node.GetNative().item;
  // Throws when the tree or the node has no native widget or item.
  if (treeWidget == nullptr || item == nullptr) throw std::logic_error(tree.Name() + " shows no such node");
  QTreeWidget& widget = *treeWidget;
  // Ancestors are expanded and the item scrolled into view, so that it has a visible rectangle to
  // click.
  for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent()) parent->setExpanded(true);
  widget.scrollToItem(item);
  const QPoint at = widget.visualItemRect(item).center();
  QTest::mouseClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void CancelNextRequester(std::vector<std::string>& seen) {
  // The zero-delay timer runs on the next pass of whichever event loop is active, which is the
  // requester's own loop once it has opened.
  QTimer::singleShot(0, [&seen] { LookAtRequesterWhenShown(&seen); });
}

}  // namespace strohvik
