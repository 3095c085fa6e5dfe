#include "ui/keys/desktop_keys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "ui/kit/app_services.h"
#include "ui/kit/pane.h"
#include "ui/platform/help_file.h"

namespace vl {
namespace {

// Popups (menus, lists of a combo box) and tooltips are not windows one works in.
bool IsWorkWindow(const QWidget* widget) {
  if (!widget->isWindow() || qobject_cast<const QMenu*>(widget)) return false;
  const Qt::WindowType type = widget->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

}  // namespace

DesktopKeys::DesktopKeys(QWidget& mainWindow, AppServices& services, QAction& exit)
    : QObject(&mainWindow), services_(services), help_(new QAction(QStringLiteral("Help"), &mainWindow)) {
  help_->setObjectName(QStringLiteral("actHelp"));
  help_->setShortcut(QKeySequence(Qt::Key_F1));
  help_->setShortcutContext(Qt::WindowShortcut);
  connect(help_, &QAction::triggered, this, [this] { OpenHelp(QApplication::activeWindow()); });
  mainWindow.addAction(help_);

  // The menu shows the key beside Exit, as desktop programs do.
  exit.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  exit.setShortcutContext(Qt::WindowShortcut);

  // Every other window of the program gets F1 as it first shows.
  qApp->installEventFilter(this);
}

DesktopKeys::~DesktopKeys() { qApp->removeEventFilter(this); }

bool DesktopKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (IsWorkWindow(window) && !window->actions().contains(help_)) window->addAction(help_);
  }
  return QObject::eventFilter(watched, event);
}

void DesktopKeys::OpenHelp(QWidget* window) {
  services_.ShowHelpTopic(window, HelpFilePath(services_), HelpTopicAt(window, QApplication::focusWidget()));
}

QString HelpTopicAt(const QWidget* window, const QWidget* focus) {
  // A focus in another window (none, or a popup) says nothing of where one works.
  if (!focus || !window || focus->window() != window) focus = window;
  for (const QWidget* at = focus; at; at = at == window ? nullptr : at->parentWidget()) {
    if (const auto* pane = qobject_cast<const Pane*>(at); pane && !pane->HelpTopic().isEmpty()) return pane->HelpTopic();
  }
  return HelpTopicOf(window);
}

QString HelpTopicOf(const QWidget* window) {
  if (!window) return {};
  const QString name = window->objectName();
  if (name == QLatin1String("frmSearchResults")) return QStringLiteral("within");
  if (name == QLatin1String("frmDictionary") || name == QLatin1String("frmBibleNames"))
    return QStringLiteral("dictionaries");
  if (name == QLatin1String("frmOptions")) return QStringLiteral("options");
  if (name == QLatin1String("frmAddBible")) return QStringLiteral("bibles");
  if (name == QLatin1String("shortcutsWindow")) return QStringLiteral("keys");
  if (name.startsWith(QLatin1String("print"))) return QStringLiteral("print");
  return {};
}

}  // namespace vl
