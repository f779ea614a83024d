// SPDX-License-Identifier: MIT
#include "window/spoken_line.h"

#include <QPointer>
#include <QRect>
#include <QWindow>

namespace deskcalc {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

SpokenLine::~SpokenLine() = default;

void SpokenLine::speak(QWidget* display, const QString& line) {
  // With no assistive technology listening, the event would reach no one, so none is built.
  if (!QAccessible::isActive()) return;
  QAccessibleAnnouncementEvent announcement(display, line);
  QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

// Enough for a screen reader that is a few keys behind.
constexpr std::size_t kNotificationsKept = 8;

// A notification placed over the display box, named by one display line. No widget shows it.
class LineNotification final : public QAccessibleInterface {
 public:
  LineNotification(QWidget* display, QString line) : display_(display), line_(std::move(line)) {}

  bool isValid() const override { return !display_.isNull(); }
  // No QObject stands behind a notification, so Qt cannot find or drop it through one: speak()
  // registers it by hand, and its id is what deletes it.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return display_ ? display_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return display_ ? QAccessible::queryAccessibleInterface(display_->window()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text which) const override {
    return which == QAccessible::Name ? line_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return display_ ? QRect(display_->mapToGlobal(QPoint(0, 0)), display_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }  // showing, enabled

 private:
  // Turns null when the widget is destroyed. A notification can outlive the display, and then
  // reports itself invalid, with no window, no parent and an empty rectangle.
  QPointer<QWidget> display_;
  QString line_;
};

}  // namespace

// Qt's registry owns the notifications and no object's destruction removes them, so those still
// kept are deleted here by id.
SpokenLine::~SpokenLine() {
  for (const QAccessible::Id id : notifications_) QAccessible::deleteAccessibleInterface(id);
}

void SpokenLine::speak(QWidget* display, const QString& line) {
  if (!QAccessible::isActive()) return;
  auto* notification = new LineNotification(display, line);
  // From here the registry owns the notification; only its id is kept, oldest first.
  notifications_.push_back(QAccessible::registerAccessibleInterface(notification));
  QAccessibleEvent shown(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  // A screen reader may ask for the name after the event has been sent, so a notification is not
  // deleted at once. The ninth line makes the size 9, above 8, and the first is deleted.
  if (notifications_.size() > kNotificationsKept) {
    QAccessible::deleteAccessibleInterface(notifications_.front());
    notifications_.pop_front();
  }
}

#endif

}  // namespace deskcalc
