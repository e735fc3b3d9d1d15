#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

// The message as the error display shows it: a full stop is added when it
// ends in a letter or digit.
QString StandardErrorText(const QString& message);

// An error for the user to see, such as a text that does not convert to a
// number: a modal box with a stop icon and the application's title. The
// window shows its own errors with it where it finds them.
void ShowStandardError(const QString& message);

// The last net for an error that escaped a handler: shown as above, and the
// program goes on. An error that carries no message is shown with an empty
// one.
void ShowEscapedError(std::exception_ptr error);

// Runs `handler` as a connected handler runs: an error escaping it goes
// to the error display before it could unwind into Qt's own code, which
// does not carry exceptions.
template <class Function>
void RunHandler(Function&& handler) {
  try {
    std::forward<Function>(handler)();
  } catch (...) {
    ShowEscapedError(std::current_exception());
  }
}

// Connects `signal` to a handler of `receiver` (a member taking the
// signal's arguments, or none). An error escaping the handler goes to the error display
// before it could unwind into Qt's own code, which does not carry
// exceptions.
template <class Sender, class Signal, class Receiver, class... Args>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Args...)) {
  return QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
    RunHandler([&] { std::invoke(handler, receiver, args...); });
  });
}
