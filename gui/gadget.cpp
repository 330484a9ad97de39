/*
 * Implements the toolkit-neutral gadget on top of the Qt objects kept in its Native record: a
 * widget, or an action or menu, plus a tab bar or tree widget where present. Each method picks the
 * Qt object to act on from what the record holds and from the gadget's kind. Most setters compare
 * with the current value first, and several block signals so that the program's own changes emit
 * no Qt change signals. Windows are sized through a client size refitted by FitWindow, and
 * children anchored with SetLayout are moved by LayoutChildren. Tree nodes are owned by the gadget
 * in a map keyed by their Qt item.
 */
#include "gui/gadget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <stdexcept>

#include "gui/gui.h"
#include "gui/native.h"
#include "gui/qt_text.h"
#include "gui/widgets.h"

namespace strohvik {
namespace {


QFont ToQFont(const TFont& font) {
  QFont made = font.family.empty() ? QApplication::font() : QFont(FromUtf8(font.family));
  // Point sizes become pixels at 96 per 72, and adding 36 (half of 72) rounds: 9 pt gives (864 +
  // 36) / 72 = 12 px. With an empty family the application font keeps its own size.
  if (!font.family.empty()) made.setPixelSize((font.size * 96 + 36) / 72);
  made.setBold(font.bold);
  made.setItalic(font.italic);
  return made;
}

bool IsWindow(const TGadget& gadget) { return gadget.Kind() == GadgetKind::Window; }

}  // namespace

TGadget::TGadget(TGui& gui, GadgetKind kind, std::string name, TGadget* parent, int style)
    : gui_(gui), kind_(kind), name_(std::move(name)), parent_(parent), style_(style), native_(std::make_unique<Native>()) {
  // Joining the parent here, and leaving it in the destructor, keeps children_ equal to the live
  // children that LayoutChildren walks.
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

TGadget::~TGadget() {
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  // Tree nodes are dropped first, while the items they refer to still exist.
  native_->nodes.clear();
  if (kind_ == GadgetKind::MenuItem) delete native_->action.data();
  if (kind_ == GadgetKind::Menu) delete native_->menu.data();
  // Every kind deletes its widget last; for gadgets without a widget this deletes a null pointer,
  // which does nothing.
  delete native_->widget.data();
}

void TGadget::SetText(const std::string& text) {
  // An unchanged text returns before touching Qt at all.
  if (text == GetText()) return;
  const QString value = FromUtf8(text);
  QObject* target = native_->widget ? static_cast<QObject*>(native_->widget.data()) : native_->action.data();
  // The blocker sits on the widget, or on the action of a menu item, so setting the text emits no
  // Qt change signals.
  const QSignalBlocker quiet(target);
  if (auto* field = qobject_cast<QLineEdit*>(native_->widget)) field->setText(value);
  else if (auto* area = qobject_cast<QPlainTextEdit*>(native_->widget)) area->setPlainText(value);
  else if (kind_ == GadgetKind::HyperLink) SetLinkText(*static_cast<QLabel*>(native_->widget.data()), value);
  else if (auto* label = qobject_cast<QLabel*>(native_->widget)) label->setText(value);
  else if (auto* button = qobject_cast<QPushButton*>(native_->widget)) button->setText(ShortcutFree(text));
  else if (kind_ == GadgetKind::Menu) native_->menu->setTitle(ShortcutFree(text));
  else if (kind_ == GadgetKind::MenuItem) native_->action->setText(ShortcutFree(text));
  else if (native_->widget) {
    // Any other widget, such as a window, shows the text as its title.
    native_->widget->setWindowTitle(value);
    native_->widget->update();
  }
}

std::string TGadget::GetText() const {
  if (auto* field = qobject_cast<QLineEdit*>(native_->widget)) return ToUtf8(field->text());
  if (auto* area = qobject_cast<QPlainTextEdit*>(native_->widget)) return ToUtf8(area->toPlainText());
  if (kind_ == GadgetKind::HyperLink) return ToUtf8(native_->widget->windowTitle());
  if (auto* bar = qobject_cast<QProgressBar*>(native_->widget)) return ToUtf8(bar->text());
  if (auto* label = qobject_cast<QLabel*>(native_->widget)) return ToUtf8(label->text());
  if (auto* button = qobject_cast<QPushButton*>(native_->widget)) return FromShortcutFree(button->text());
  if (kind_ == GadgetKind::Menu) return FromShortcutFree(native_->menu->title());
  if (kind_ == GadgetKind::MenuItem) return FromShortcutFree(native_->action->text());
  // A gadget with no widget and no menu kind reads as "".
  return native_->widget ? ToUtf8(native_->widget->windowTitle()) : "";
}

void TGadget::SetShow(bool show) {
  if (show == Shown()) return;
  if (native_->widget) native_->widget->setVisible(show);
  else if (native_->action) native_->action->setVisible(show);
}

bool TGadget::Shown() const {
  // isHidden reflects only the widget's own flag, so a child of a hidden window still reads as
  // shown.
  if (native_->widget) return !native_->widget->isHidden();
  // A pop-up menu is shown while it is open; a menu of the bar while its entry is.
  if (kind_ == GadgetKind::Menu && parent_ == nullptr) return native_->menu->isVisible();
  return native_->action && native_->action->isVisible();
}

void TGadget::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  if (native_->widget) native_->widget->setEnabled(enabled);
  else if (native_->action) native_->action->setEnabled(enabled);
  // The observer hears only real changes, after Qt has applied them.
  if (observer_ != nullptr) observer_->EnabledChanged(enabled);
}

bool TGadget::Enabled() const {
  // WA_ForceDisabled follows only the widget's own setting, so a button in a disabled window still
  // counts as enabled; EnabledWithParents gives the inherited state.
  if (native_->widget) return !native_->widget->testAttribute(Qt::WA_ForceDisabled);
  return native_->action && native_->action->isEnabled();
}

bool TGadget::EnabledWithParents() const {
  if (native_->widget) return native_->widget->isEnabled();
  return native_->action && native_->action->isEnabled();
}

void TGadget::Activate() {
  if (!native_->widget) return;
  // Windows are raised and activated; other gadgets put keyboard focus on their client, which is
  // used without a check, so a non-window gadget with a widget needs one.
  if (IsWindow(*this)) {
    native_->widget->raise();
    native_->widget->activateWindow();
  } else {
    native_->client->setFocus(Qt::OtherFocusReason);
  }
}

TRect TGadget::Shape() const {
  if (!native_->widget) return {};
  const QWidget& widget = *native_->widget;
  // For a window, the position is the widget's but the width and height are the client area's;
  // FrameShape gives the outer rectangle.
  if (IsWindow(*this)) return {widget.x(), widget.y(), ClientWidth(), ClientHeight()};
  return {widget.x(), widget.y(), widget.width(), widget.height()};
}

void TGadget::SetShape(const TRect& shape) {
  QWidget* widget = native_->widget;
  if (!widget) return;
  widget->move(shape.x, shape.y);
  if (IsWindow(*this)) {
    // The stored client size is the given size less windowFrame, and FitWindow then sizes the
    // window from it.
    native_->clientSize = QSize(shape.width, shape.height) - native_->windowFrame;
    FitWindow(*this);
    return;
  }
  widget->resize(shape.width, shape.height);
  // Other gadgets resize the widget first, so PlaceClient fits the client into the new size.
  PlaceClient(*this);
}

TRect TGadget::FrameShape() const {
  if (!native_->widget) return {};
  const QRect frame = native_->widget->frameGeometry();
  return {frame.x(), frame.y(), frame.width(), frame.height()};
}

int TGadget::TextWidth() const { return native_->widget ? native_->widget->sizeHint().width() : 0; }

int TGadget::ClientWidth() const { return native_->client ? native_->client->width() : 0; }
int TGadget::ClientHeight() const { return native_->client ? native_->client->height() : 0; }

void TGadget::SetMinimumSize(int width, int height) {
  if (!IsWindow(*this)) return;
  // Only windows take a minimum size, reduced by the frame the same way as in SetShape.
  native_->minimumClientSize = QSize(width, height) - native_->windowFrame;
  FitWindow(*this);
}

void TGadget::SetLayout(bool left, bool right, bool top, bool bottom) {
  // Top-level gadgets cannot be anchored. The right and bottom distances are fixed now: a gadget
  // at x 300, 80 wide, in a client 400 wide keeps 20. Call this only after both sizes are set.
  if (parent_ == nullptr) return;
  const TRect shape = Shape();
  anchoring_ = {true, left, right, top, bottom, parent_->ClientWidth() - (shape.x + shape.width),
                parent_->ClientHeight() - (shape.y + shape.height)};
}

void TGadget::LayoutChildren() {
  const int width = ClientWidth(), height = ClientHeight();
  for (TGadget* child : children_) {
    const Anchoring& a = child->anchoring_;
    if (!a.active) continue;
    TRect shape = child->Shape();
    // With that gadget, a client widened to 500 gives a width of 500 - 300 - 20 = 180 when both
    // sides are anchored, or x = 500 - 20 - 80 = 400 when only the right side is; widths and
    // heights never go below 0.
    if (a.left && a.right) shape.width = std::max(0, width - shape.x - a.rightDistance);
    else if (a.right) shape.x = width - a.rightDistance - shape.width;
    if (a.top && a.bottom) shape.height = std::max(0, height - shape.y - a.bottomDistance);
    else if (a.bottom) shape.y = height - a.bottomDistance - shape.height;
    // Only children whose shape changed are set, so an unchanged layout does no Qt work.
    if (!(shape == child->Shape())) child->SetShape(shape);
  }
}

void TGadget::SetColor(TRgb colour) {
  const QColor value(colour.red, colour.green, colour.blue);
  // Gadgets without a widget store no colour, so Color() stays empty for them.
  if (native_->background == value || !native_->widget) return;
  native_->background = value;
  QWidget& widget = *native_->widget;
  // Panels and groups keep their palette; only the stored colour changes, and the widget is
  // repainted.
  if (kind_ == GadgetKind::Panel || kind_ == GadgetKind::Group) {
    widget.update();
    return;
  }
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, value);
  // Base colours the background of text-entry widgets, and Window colours the rest.
  palette.setColor(QPalette::Base, value);
  widget.setPalette(palette);
  // Auto-fill makes the widget paint its Window colour even where it would otherwise stay
  // transparent.
  widget.setAutoFillBackground(true);
}

std::optional<TRgb> TGadget::Color() const {
  if (!native_->background) return std::nullopt;
  return TRgb{native_->background->red(), native_->background->green(), native_->background->blue()};
}

void TGadget::SetTextColor(TRgb colour) {
  if (!native_->widget) return;
  const QColor value(colour.red, colour.green, colour.blue);
  QPalette palette = native_->widget->palette();
  // WindowText serves labels and Text serves entry fields; both are set together, and the early
  // return needs both to match.
  if (palette.color(QPalette::WindowText) == value && palette.color(QPalette::Text) == value) return;
  palette.setColor(QPalette::WindowText, value);
  palette.setColor(QPalette::Text, value);
  native_->widget->setPalette(palette);
}

void TGadget::SetFont(const TFont& font) {
  const QFont value = ToQFont(font);
  if (native_->widget && native_->widget->font() != value) native_->widget->setFont(value);
  if (native_->action && native_->action->font() != value) native_->action->setFont(value);
}

void TGadget::SetPixmap(const PixmapPtr& pixmap, int flags) {
  // The pointer is compared, not the pixels, so the same pointer with the same flags is skipped.
  if (pixmap == native_->pixmap && flags == native_->pixmapFlags) return;
  native_->pixmap = pixmap;
  native_->pixmapFlags = flags;
  // A null pixmap becomes an empty QPixmap, which is cached for every kind; then menu items and
  // buttons show it as an icon, windows as their window icon, and other widgets repaint.
  native_->picture = pixmap ? ToQPixmap(*pixmap) : QPixmap();
  if (kind_ == GadgetKind::MenuItem) native_->action->setIcon(ToQIcon(pixmap));
  else if (kind_ == GadgetKind::Button) static_cast<QPushButton*>(native_->widget.data())->setIcon(ToQIcon(pixmap));
  else if (IsWindow(*this)) native_->widget->setWindowIcon(ToQIcon(pixmap));
  else if (native_->widget) native_->widget->update();
}

PixmapPtr TGadget::Pixmap() const { return native_->pixmap; }
int TGadget::PixmapFlags() const { return native_->pixmapFlags; }

void TGadget::SetIconStrip(const PixmapPtr& strip) {
  native_->iconStrip = strip;
  if (native_->tree) native_->tree->setIconSize(QSize(16, 16));
}

void TGadget::InsertItem(int index, const std::string& text, const PixmapPtr& icon, TGadget* page) {
  QTabBar* bar = native_->tabBar;
  // Only tab strips take items; any other gadget throws logic_error.
  if (!bar) throw std::logic_error(name_ + " is not a tab strip");
  const QSignalBlocker quiet(bar);
  bar->insertTab(index, ToQIcon(icon), ShortcutFree(text));
  // Pages run parallel to the tabs, and the clamp uses the count after insertion: with 3 tabs,
  // index 7 appends the tab at 3, and the clamp to 0..3 puts the page at 3 too.
  native_->pages.insert(native_->pages.begin() + std::clamp(index, 0, ItemCount() - 1), page);
}

int TGadget::ItemCount() const { return native_->tabBar ? native_->tabBar->count() : 0; }
std::string TGadget::ItemText(int index) const { return FromShortcutFree(native_->tabBar->tabText(index)); }
// at throws out_of_range for an index with no page.
TGadget* TGadget::ItemPage(int index) const { return native_->pages.at(static_cast<size_t>(index)); }
// -1 means there is no tab bar; ItemText, by contrast, needs one.
int TGadget::SelectedItem() const { return native_->tabBar ? native_->tabBar->currentIndex() : -1; }

void TGadget::SelectItem(int index) {
  if (!native_->tabBar || index == SelectedItem()) return;
  // Selecting by program emits no currentChanged.
  const QSignalBlocker quiet(native_->tabBar);
  native_->tabBar->setCurrentIndex(index);
}

TTreeNode* TGadget::RootNode() {
  if (!native_->tree) throw std::logic_error(name_ + " is not a tree view");
  // The root is made on first use with a null item and stands for the top level; the node
  // functions below treat a null item as the top level.
  if (!native_->root) native_->root = std::make_unique<TTreeNode>(std::make_unique<TTreeNode::Native>(TTreeNode::Native{native_->tree, nullptr}));
  return native_->root.get();
}

TTreeNode* TGadget::InsertNode(TTreeNode* parent, const std::string& text) {
  // Called for its check, so this throws logic_error on a gadget that is not a tree view.
  RootNode();
  QTreeWidgetItem* parentItem = parent != nullptr ? parent->GetNative().item : nullptr;
  auto* item = parentItem != nullptr ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(native_->tree);
  item->setText(0, FromUtf8(text));
  auto node = std::make_unique<TTreeNode>(std::make_unique<TTreeNode::Native>(TTreeNode::Native{native_->tree, item}));
  TTreeNode* made = node.get();
  // nodes owns each TTreeNode and maps Qt items, such as the current item or a child, back to it.
  native_->nodes[item] = std::move(node);
  return made;
}

std::vector<TTreeNode*> TGadget::ChildNodes(TTreeNode* parent) {
  RootNode();
  QTreeWidgetItem* parentItem = parent != nullptr ? parent->GetNative().item : nullptr;
  const int count = parentItem != nullptr ? parentItem->childCount() : native_->tree->topLevelItemCount();
  std::vector<TTreeNode*> children;
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* item = parentItem != nullptr ? parentItem->child(i) : native_->tree->topLevelItem(i);
    // at throws for an item that was put into the tree other than by InsertNode.
    children.push_back(native_->nodes.at(item).get());
  }
  return children;
}

TTreeNode* TGadget::SelectedNode() {
  if (!native_->tree) return nullptr;
  auto found = native_->nodes.find(native_->tree->currentItem());
  return found == native_->nodes.end() ? nullptr : found->second.get();
}

void TGadget::SelectNode(TTreeNode* node) {
  // A null node is ignored; the root's null item clears the current item.
  if (native_->tree && node != nullptr) native_->tree->setCurrentItem(node->GetNative().item);
}

void TGadget::FreeChildren(TTreeNode* node) {
  if (!native_->tree || node == nullptr) return;
  QTreeWidgetItem* item = node->GetNative().item;
  // QTreeWidget has no takeChildren for its top level, so the top-level items are taken one at a
  // time.
  const QList<QTreeWidgetItem*> children =
      item != nullptr ? item->takeChildren() : [this] {
        QList<QTreeWidgetItem*> top;
        while (native_->tree->topLevelItemCount() > 0) top << native_->tree->takeTopLevelItem(0);
        return top;
      }();
  // Every descendant's entry is erased, depth-first with an explicit stack, before deletion, so
  // that no map entry is left pointing at a freed item.
  std::vector<QTreeWidgetItem*> pending(children.begin(), children.end());
  while (!pending.empty()) {
    QTreeWidgetItem* gone = pending.back();
    pending.pop_back();
    for (int i = 0; i < gone->childCount(); ++i) pending.push_back(gone->child(i));
    native_->nodes.erase(gone);
  }
  // Deleting each taken item also deletes its children.
  qDeleteAll(children);
}

void TGadget::SetHotKey(const std::string& key) {
  if (!native_->action) return;
  // "S" becomes Ctrl+S, and an empty key clears the shortcut; gadgets without an action ignore
  // this.
  native_->action->setShortcut(key.empty() ? QKeySequence() : QKeySequence(FromUtf8("Ctrl+" + key)));
}

std::string TGadget::HotKey() const {
  // PortableText gives the same spelling, such as "Ctrl+S", on every platform.
  return native_->action ? ToUtf8(native_->action->shortcut().toString(QKeySequence::PortableText)) : "";
}

TTreeNode::TTreeNode(std::unique_ptr<Native> native) : native_(std::move(native)) {}
TTreeNode::~TTreeNode() = default;

// The root node has a null item, so its text is "".
std::string TTreeNode::Text() const { return native_->item ? ToUtf8(native_->item->text(0)) : ""; }

void TTreeNode::SetWarningMark(const std::string& tooltip) {
  if (native_->item == nullptr) return;
  const bool marked = !tooltip.empty();
  // A non-empty tooltip sets the style's warning icon; an empty one clears both the icon and the
  // tooltip.
  native_->item->setIcon(0, marked ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
  native_->item->setToolTip(0, FromUtf8(tooltip));
}

std::string TTreeNode::WarningMark() const {
  const QTreeWidgetItem* item = native_->item;
  // The mark is read from the icon, so a node with a tooltip but no icon reports "".
  return item != nullptr && !item->icon(0).isNull() ? ToUtf8(item->toolTip(0)) : "";
}

}  // namespace strohvik
