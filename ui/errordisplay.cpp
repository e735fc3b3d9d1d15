/*
 * Brings plain messages and escaped exceptions to the same error box; an exception is rethrown
 * here so that its type can be told.
 */
#include "ui/errordisplay.h"

#include "ui/messages.h"

QString StandardErrorText(const QString& message) {
  // back() needs a character, hence the test for empty first. "Bad value" gains a full stop,
  // "Sure?" stays as it is.
  if (!message.isEmpty() && message.back().isLetterOrNumber()) return message + QLatin1Char('.');
  return message;
}

void ShowStandardError(const QString& message) {
  ShowOkMessage(OkMessage::Error, StandardErrorText(message));
}

void ShowEscapedError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    ShowStandardError(QString::fromUtf8(e.what()));
  } catch (...) {
    ShowStandardError(QString());
  }
}
