#include "gui/gui.h"

#include <QApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <algorithm>
#include <stdexcept>

#include "gui/native.h"

namespace strohvik {
namespace {

// The program speaks German whatever the desktop's language, and so do Qt's own texts:
// the file requesters with their buttons and columns, the standard context menus. The
// translation is looked for where the system keeps Qt's, then beside the program, where
// a package for Windows brings it. Without it they stay English.
void InstallGermanToolkitTexts() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto* translator = new QTranslator(QCoreApplication::instance());
  for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QCoreApplication::applicationDirPath() + "/translations"}) {
    if (translator->load("qtbase_de", folder)) {
      QCoreApplication::installTranslator(translator);
      return;
    }
  }
}

// One application object serves every TGui of the process. It is never destroyed:
// the toolkit cannot be torn down safely from the exit handlers.
void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "strohvik";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  // One look on every desktop, and the standard font the layout was made for.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // Where Arial is missing (Wine, a bare Linux), the font made to its measures.
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont standard("Arial");
  standard.setPixelSize(11);
  QApplication::setFont(standard);
  QApplication::setQuitOnLastWindowClosed(false);
  InstallGermanToolkitTexts();
}

Qt::CursorShape CursorShapeOf(int shape) {
  switch (shape) {
    case kPointerWait: return Qt::WaitCursor;
    case kPointerCross: return Qt::CrossCursor;
    case kPointerText: return Qt::IBeamCursor;
    case kPointerHand: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

struct TGui::Inbox {
  QObject receiver;  // lives on the event loop's thread, which runs what is posted to it
};

TGui::TGui(std::shared_ptr<TSystemDriver> system) : system_(std::move(system)) {
  EnsureApplication();
  inbox_ = std::make_unique<Inbox>();
}

TGui::~TGui() {
  SetPointer(kPointerDefault);
  // Children before their parents, so that no widget is deleted twice.
  while (!gadgets_.empty()) gadgets_.pop_back();
}

TGadget& TGui::CreateGadget(GadgetKind kind, const std::string& name, const std::string& text, const TRect& shape,
                            TGadget* parent, int style) {
  if (!name.empty() && byName_.count(name) != 0) throw std::logic_error("gadget created twice: " + name);
  auto gadget = std::make_unique<TGadget>(*this, kind, name, parent, style);
  BuildNative(*gadget, text, shape);
  TGadget& made = *gadget;
  gadgets_.push_back(std::move(gadget));
  if (!name.empty()) byName_[name] = &made;
  return made;
}

void TGui::FreeGadget(const TGadget* gadget) {
  const auto owned = [this](const TGadget* wanted) {
    return std::find_if(gadgets_.begin(), gadgets_.end(), [wanted](const auto& held) { return held.get() == wanted; });
  };
  if (owned(gadget) == gadgets_.end()) return;
  // Children first: each takes its widget and its place in its parent's list with it.
  while (!gadget->Children().empty()) FreeGadget(gadget->Children().back());
  byName_.erase(gadget->Name());
  gadgets_.erase(owned(gadget));
}

TGadget* TGui::Find(const std::string& name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

TGadget& TGui::Get(const std::string& name) const {
  TGadget* gadget = Find(name);
  if (gadget == nullptr) throw std::logic_error("no gadget named " + name);
  return *gadget;
}

TEvent TGui::WaitEvent() {
  while (queue_.Empty()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return *queue_.Pop();
}

void TGui::ProcessPendingEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

void TGui::PostFromWorker(const TEvent& event) {
  QMetaObject::invokeMethod(
      &inbox_->receiver,
      [this, event] {
        TEvent delivered = event;
        Emit(delivered);
      },
      Qt::QueuedConnection);
}

void TGui::SetPointer(int shape) {
  if (shape == pointer_) return;
  if (pointer_ != kPointerDefault) QApplication::restoreOverrideCursor();
  pointer_ = shape;
  if (shape != kPointerDefault) QApplication::setOverrideCursor(QCursor(CursorShapeOf(shape)));
}

void TGui::PopupMenu(TGadget&, TGadget& menu) {
  if (QMenu* native = menu.GetNative().menu) native->popup(QCursor::pos());
}

PixmapPtr LoadPixmapOrThrow(const std::string& url) {
  PixmapPtr pixmap = TPixmap::Load(url);
  if (!pixmap) throw std::runtime_error("picture missing: " + url);
  return pixmap;
}

}  // namespace strohvik
