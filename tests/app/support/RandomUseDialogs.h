#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

// Answers every modal dialog as soon as it is up, from inside the dialog's own
// event loop, without waiting in real time: a zero-interval timer looks for the
// active modal widget and hands it to the responder on the next turn of that
// loop. The answer runs after the look has returned, so that a dialog the
// answer opens in turn (an overwrite question) is answered as well. A dialog
// that is still up after several answers is reported and closed by force, so
// a run never hangs on it.
class DialogPump {
 public:
  // attempt counts the answers this dialog has had already (0 the first time).
  using Responder = std::function<void(QWidget* dialog, int attempt)>;
  using Stuck = std::function<void(QWidget* dialog)>;

  DialogPump(Responder respond, Stuck stuck) : respond_(std::move(respond)), stuck_(std::move(stuck)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(0);
  }
  DialogPump(const DialogPump&) = delete;
  DialogPump& operator=(const DialogPump&) = delete;

  static constexpr int kMaxAttempts = 8;

 private:
  void Poll() {
    if (pending_) return;
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible()) return;
    auto [at, fresh] = attempts_.try_emplace(dialog, 0);
    if (fresh)
      QObject::connect(dialog, &QObject::destroyed, &timer_, [this, dialog] { attempts_.erase(dialog); });
    const int attempt = at->second++;
    if (attempt >= kMaxAttempts) {
      stuck_(dialog);
      if (auto* d = qobject_cast<QDialog*>(dialog))
        d->reject();
      else
        dialog->hide();
      return;
    }
    pending_ = true;
    QPointer<QWidget> target = dialog;
    QTimer::singleShot(0, &timer_, [this, target, attempt] {
      pending_ = false;
      if (target != nullptr && target->isVisible()) respond_(target, attempt);
    });
  }

  Responder respond_;
  Stuck stuck_;
  QTimer timer_;
  bool pending_ = false;
  std::map<QWidget*, int> attempts_;
};
