#pragma once
#include <QApplication>
#include <exception>
#include <functional>

// The application object with the default error handler: an exception that
// leaves an event handler is shown in a message box with its text, the rest of
// that handler is abandoned and the program keeps running. No exception ever
// crosses Qt's event loop.
class TApplication : public QApplication {
  Q_OBJECT
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the error's message as the default handler does.
  void HandleException(const std::exception& e);
  // Runs one event handler under the default error handler; returns false when
  // it ended with an error.
  bool Guard(const std::function<void()>& handler);
};

// The running application, or nullptr before it exists.
TApplication* Application();
