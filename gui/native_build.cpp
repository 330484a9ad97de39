// Making the toolkit objects for each kind of gadget, and wiring their signals to the
// hook chain. Every signal is connected directly, so an event is emitted while the
// toolkit delivers the input that caused it, never later.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "gui/gui.h"
#include "gui/native.h"
#include "gui/qt_text.h"
#include "gui/widgets.h"

namespace strohvik {
namespace {

// The frame the desktop draws around a dialog on the platform its sizes were made for;
// the real frame is known only once a window manager has drawn it.
constexpr QSize kTitledFrame(6, 31);
// A frameless window gets this frame. Owned windows, and windows with kWindowClientSize, get none.
constexpr QSize kBorderOnlyFrame(2, 2);
// Height kept free above a tab strip's client area, in the strip's insets.
constexpr int kTabBarHeight = 20;


QWidget* ParentClient(TGadget& gadget) {
  return gadget.Parent() != nullptr ? gadget.Parent()->GetNative().client.data() : nullptr;
}

// The client gets the same filter when it is a separate widget, so input on either widget reaches
// the gadget.
void Watch(TGadget& gadget) {
  TGadget::Native& native = gadget.GetNative();
  auto* translator = new TEventTranslator(gadget, native.widget);
  native.widget->installEventFilter(translator);
  if (native.client != native.widget) native.client->installEventFilter(translator);
}

void BuildWindow(TGadget& gadget, const std::string& text, const TRect& shape) {
  TGadget::Native& native = gadget.GetNative();
  const int style = gadget.Style();
  Qt::WindowFlags flags = Qt::Window;
  if (!(style & kWindowTitleBar)) flags |= Qt::FramelessWindowHint;
  if (style & kWindowTool) flags |= Qt::Tool;
  // An owned window, such as a tooltip, floats over its owner and leaves the focus
  // where the user has it.
  QWidget* owner = gadget.Parent() != nullptr ? gadget.Parent()->GetNative().widget->window() : nullptr;
  // Being owned overrides the style: such a window is always a frameless tool window that does not
  // take focus.
  if (owner != nullptr) flags |= Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
  native.widget = new QWidget(owner, flags);
  if (owner != nullptr) native.widget->setAttribute(Qt::WA_ShowWithoutActivating);
  // The client is a child of the outer widget; PlaceClient puts it below the menu bar.
  native.client = new QWidget(native.widget);
  native.widget->setWindowTitle(FromUtf8(text));
  if (style & kWindowMenu) native.menuBar = new QMenuBar(native.widget);
  if (!(style & kWindowClientSize) && owner == nullptr)
    native.windowFrame = style & kWindowTitleBar ? kTitledFrame : kBorderOnlyFrame;
  // The shape is applied first, so the menu bar already exists when the size is worked out.
  gadget.SetShape(shape);
  if (style & kWindowCentred) {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // The menu bar adds to the outer height. Example: an available area of 1920 x 1040, a shape of
    // 800 x 600 and a 20-pixel bar give (560, 210). std::max keeps a window larger than the screen
    // at the area's top left.
    const int outerWidth = shape.width, outerHeight = shape.height + (native.menuBar ? native.menuBar->height() : 0);
    native.widget->move(desktop.x() + std::max(0, (desktop.width() - outerWidth) / 2),
                        desktop.y() + std::max(0, (desktop.height() - outerHeight) / 2));
  }
}

void BuildPanel(TGadget& gadget, const std::string& text, const TRect& shape) {
  TGadget::Native& native = gadget.GetNative();
  const int style = gadget.Style();
  auto* panel = new TPanelWidget(gadget, ParentClient(gadget));
  native.widget = panel;
  // A group's caption is kept as its widget's window title, and the insets leave room for caption
  // and frame.
  if (gadget.Kind() == GadgetKind::Group) {
    native.insets = QMargins(4, 16, 4, 5);
    panel->setWindowTitle(FromUtf8(text));
  } else if (style & (kPanelSunken | kPanelRaised)) {
    panel->setFrameStyle(QFrame::Panel | (style & kPanelSunken ? QFrame::Sunken : QFrame::Raised));
    panel->setLineWidth(2);
    native.insets = QMargins(2, 2, 2, 2);
  }
  // The client is a separate inner widget only when there are insets; otherwise the panel itself
  // is the client.
  native.client = native.insets.isNull() ? panel : new QWidget(panel);
  // Active panels follow the mouse even with no button pressed, and take focus on a click so that
  // keys reach them.
  if (style & kPanelActive) {
    native.client->setMouseTracking(true);
    native.client->setFocusPolicy(Qt::ClickFocus);
  }
  gadget.SetShape(shape);
}

void BuildLabel(TGadget& gadget, const std::string& text, const TRect& shape) {
  const int style = gadget.Style();
  auto* label = new QLabel(FromUtf8(text), ParentClient(gadget));
  Qt::Alignment alignment = Qt::AlignVCenter;
  // Centred wins over right; with neither flag set, the text is left-aligned.
  alignment |= style & kLabelCentre ? Qt::AlignHCenter : style & kLabelRight ? Qt::AlignRight : Qt::AlignLeft;
  label->setAlignment(alignment);
  if (style & kLabelFrameThin) label->setFrameStyle(QFrame::Box | QFrame::Plain);
  // With both frame flags set, the sunken frame wins, since it is set last.
  if (style & kLabelFrameSunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Plain text, so that markup characters in the text show as they are.
  label->setTextFormat(Qt::PlainText);
  gadget.GetNative().widget = gadget.GetNative().client = label;
  gadget.SetShape(shape);
}

void BuildHyperLink(TGadget& gadget, const std::string& text, const TRect& shape) {
  auto* label = new QLabel(ParentClient(gadget));
  label->setTextFormat(Qt::RichText);
  SetLinkText(*label, FromUtf8(text));
  label->setAlignment(Qt::AlignCenter);
  label->setCursor(Qt::PointingHandCursor);
  // A click opens the gadget's LinkUrl through the system driver, not the href in the label; with
  // an empty URL nothing happens.
  QObject::connect(label, &QLabel::linkActivated, label, [&gadget] {
    if (!gadget.LinkUrl().empty()) gadget.Gui().System().OpenURL(gadget.LinkUrl());
  });
  gadget.GetNative().widget = gadget.GetNative().client = label;
  gadget.SetShape(shape);
}

void BuildTextField(TGadget& gadget, const std::string& text, const TRect& shape) {
  auto* field = new QLineEdit(FromUtf8(text), ParentClient(gadget));
  field->setTextMargins(1, 0, 1, 0);
  // Only the user's edits are reported; the program's own SetText is not.
  QObject::connect(field, &QLineEdit::textEdited, field, [&gadget] { EmitFrom(gadget, kEventGadgetAction, 0); });
  gadget.GetNative().widget = gadget.GetNative().client = field;
  gadget.SetShape(shape);
  // Only displays, but in the normal dark text: a disabled field's pale grey on grey is
  // hard to read, and this is the player's main information. Its text can be copied.
  if (gadget.Style() & kTextFieldDisabled) field->setReadOnly(true);
}

void BuildTextArea(TGadget& gadget, const std::string& text, const TRect& shape) {
  auto* area = new QPlainTextEdit(FromUtf8(text), ParentClient(gadget));
  // Word wrap follows the widget width; without the flag, long lines scroll sideways.
  area->setLineWrapMode(gadget.Style() & kTextAreaWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  area->setReadOnly(gadget.Style() & kTextAreaReadOnly);
  area->document()->setDocumentMargin(2);
  // A one-line heading has no room for a scroll bar.
  if (shape.height < 3 * area->fontMetrics().lineSpacing()) area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // textChanged fires for the program's own changes too, unlike a text field's textEdited.
  QObject::connect(area, &QPlainTextEdit::textChanged, area, [&gadget] { EmitFrom(gadget, kEventGadgetAction, 0); });
  gadget.GetNative().widget = gadget.GetNative().client = area;
  gadget.SetShape(shape);
}

void BuildTabStrip(TGadget& gadget, const std::string&, const TRect& shape) {
  TGadget::Native& native = gadget.GetNative();
  auto* strip = new TTabStripWidget(ParentClient(gadget), kTabBarHeight);
  native.widget = strip;
  native.tabBar = strip->Bar();
  native.client = new QWidget(strip);
  // Insets of 2 pixels at the sides, plus the bar height at the top, put the client area below the
  // tabs.
  native.insets = QMargins(2, kTabBarHeight + 2, 2, 0);
  QObject::connect(strip->Bar(), &QTabBar::currentChanged, strip,
                   [&gadget](int index) { EmitFrom(gadget, kEventGadgetAction, index); });
  gadget.SetShape(shape);
}

void BuildTreeView(TGadget& gadget, const std::string&, const TRect& shape) {
  TGadget::Native& native = gadget.GetNative();
  auto* tree = new QTreeWidget(ParentClient(gadget));
  tree->setHeaderHidden(true);
  // A right click sends kEventGadgetMenu with the position relative to the tree's viewport,
  // instead of showing a menu itself.
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  tree->setIndentation(16);
  native.widget = native.client = native.tree = tree;
  // Activation and selection events carry 0, not the node.
  QObject::connect(tree, &QTreeWidget::itemActivated, tree, [&gadget] { EmitFrom(gadget, kEventGadgetAction, 0); });
  QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                   [&gadget] { EmitFrom(gadget, kEventGadgetSelect, 0); });
  QObject::connect(tree, &QTreeWidget::customContextMenuRequested, tree,
                   [&gadget](const QPoint& at) { EmitFrom(gadget, kEventGadgetMenu, 0, at.x(), at.y()); });
  gadget.SetShape(shape);
}

void BuildButton(TGadget& gadget, const std::string& text, const TRect& shape) {
  // ShortcutFree keeps a "&" in the text visible; DrawnText reads it back with FromShortcutFree.
  auto* button = new QPushButton(ShortcutFree(text), ParentClient(gadget));
  button->setIconSize(QSize(16, 16));
  // A window that is no dialog has no default button of its own; a focused button that
  // is its own default takes Enter.
  button->setDefault(gadget.Style() & kButtonDefault);
  // Both flags follow kButtonDefault, so only the flagged button takes Enter.
  button->setAutoDefault(gadget.Style() & kButtonDefault);
  QObject::connect(button, &QPushButton::clicked, button, [&gadget] { EmitFrom(gadget, kEventGadgetAction, 0); });
  gadget.GetNative().widget = gadget.GetNative().client = button;
  gadget.SetShape(shape);
}

void BuildMenu(TGadget& gadget, const std::string& text, const TRect&) {
  TGadget::Native& native = gadget.GetNative();
  TGadget* owner = gadget.Parent();
  // A menu under a menu has no outer widget, so its QMenu gets no parent widget.
  QWidget* ownerWidget = owner != nullptr ? owner->GetNative().widget.data() : nullptr;
  native.menu = new QMenu(ShortcutFree(text), ownerWidget);
  native.action = native.menu->menuAction();
  // Only a window with a menu bar gets the menu added. The bar can then grow, so the window is
  // fitted again to keep its client area the size asked for.
  if (owner != nullptr && owner->GetNative().menuBar) {
    owner->GetNative().menuBar->addMenu(native.menu);
    FitWindow(*owner);
  }
}

void BuildMenuItem(TGadget& gadget, const std::string& text, const TRect&) {
  QMenu* menu = gadget.Parent()->GetNative().menu;
  auto* action = new QAction(ShortcutFree(text), menu);
  // A shortcut of a menu bar item works in the whole window.
  action->setShortcutContext(Qt::WindowShortcut);
  menu->addAction(action);
  // Each item reports its own tag, so one handler can tell the items apart.
  QObject::connect(action, &QAction::triggered, action,
                   [&gadget] { EmitFrom(gadget, kEventMenuAction, gadget.Tag()); });
  gadget.GetNative().action = action;
}

using Builder = void (*)(TGadget&, const std::string&, const TRect&);

Builder BuilderOf(GadgetKind kind) {
  switch (kind) {
    case GadgetKind::Window: return BuildWindow;
    case GadgetKind::Panel:
    case GadgetKind::Group: return BuildPanel;
    case GadgetKind::Label: return BuildLabel;
    case GadgetKind::HyperLink: return BuildHyperLink;
    case GadgetKind::TextField: return BuildTextField;
    case GadgetKind::TextArea: return BuildTextArea;
    case GadgetKind::TabStrip: return BuildTabStrip;
    case GadgetKind::TreeView: return BuildTreeView;
    case GadgetKind::Button: return BuildButton;
    case GadgetKind::Menu: return BuildMenu;
    case GadgetKind::MenuItem: return BuildMenuItem;
    case GadgetKind::Table: return BuildTable;
    case GadgetKind::ProgressBar: return BuildProgressBar;
    case GadgetKind::CheckBox: return BuildCheckBox;
  }
  // Reached only for a value outside the enumeration.
  throw std::logic_error("unknown gadget kind");
}

}  // namespace

void BuildNative(TGadget& gadget, const std::string& text, const TRect& shape) {
  BuilderOf(gadget.Kind())(gadget, text, shape);
  TGadget::Native& native = gadget.GetNative();
  // Menus and menu items have no widget, so they are neither shown nor watched.
  if (native.widget == nullptr) return;
  // Windows stay hidden until they are shown on purpose.
  if (gadget.Kind() != GadgetKind::Window) native.widget->show();  // visible within its parent
  Watch(gadget);
}

void PlaceClient(TGadget& gadget) {
  TGadget::Native& native = gadget.GetNative();
  if (native.widget == nullptr || native.client == native.widget) return;
  QRect area = native.widget->rect();
  if (native.menuBar) {
    // The bar takes its preferred height across the whole width, and the client area starts below
    // it.
    const int barHeight = native.menuBar->sizeHint().height();
    native.menuBar->setGeometry(0, 0, area.width(), barHeight);
    area.setTop(barHeight);
  }
  // Example: a 200 x 100 widget with insets of 2 all round and no menu bar puts the client at (2,
  // 2) with a size of 196 x 96.
  native.client->setGeometry(area.marginsRemoved(native.insets));
}

void FitWindow(TGadget& window) {
  TGadget::Native& native = window.GetNative();
  const QSize bar(0, native.menuBar ? native.menuBar->sizeHint().height() : 0);
  if (window.Style() & kWindowResizable) {
    // A minimum is set only once one has been given; an empty size sets none.
    if (!native.minimumClientSize.isEmpty()) native.widget->setMinimumSize(native.minimumClientSize + bar);
    native.widget->resize(native.clientSize + bar);
  } else {
    // A window that cannot be resized is locked to its client size plus the bar.
    native.widget->setFixedSize(native.clientSize + bar);
  }
  PlaceClient(window);
}

void SetLinkText(QLabel& label, const QString& text) {
  label.setWindowTitle(text);
  // Escaping keeps "<", ">" and "&" in the text from being read as markup; the plain text stays in
  // the title.
  label.setText("<a href=\"link\">" + text.toHtmlEscaped() + "</a>");
}

QPixmap ToQPixmap(const TPixmap& pixmap) {
  // A picture with no width or no height gives a null QPixmap.
  if (pixmap.Width() == 0 || pixmap.Height() == 0) return QPixmap();
  // A conversion is made only when the picture is not already RGBA8888.
  const PixmapPtr rgba = pixmap.Format() == kPixelFormatRGBA8888 ? nullptr : pixmap.Convert(kPixelFormatRGBA8888);
  const TPixmap& source = rgba ? *rgba : pixmap;
  // The QImage uses the bytes in place, with the pitch as its line length. copy() gives it pixels
  // of its own before the converted picture is freed at the end of the function.
  const QImage image(source.Row(0), source.Width(), source.Height(), source.Pitch(), QImage::Format_RGBA8888);
  return QPixmap::fromImage(image.copy());
}

QIcon ToQIcon(const PixmapPtr& pixmap) { return pixmap ? QIcon(ToQPixmap(*pixmap)) : QIcon(); }

}  // namespace strohvik
