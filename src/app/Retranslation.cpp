#include "app/Retranslation.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace {

class LanguageWatch : public QObject {
 public:
  LanguageWatch(QWidget* watched, std::function<void()> show) : QObject(watched), show_(std::move(show)) {
    watched->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) show_();
    return false;
  }

 private:
  std::function<void()> show_;
};

}  // namespace

void ShowTranslated(QWidget* watched, std::function<void()> show) {
  show();
  new LanguageWatch(watched, std::move(show));
}
