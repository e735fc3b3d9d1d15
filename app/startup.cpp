#include "startup.h"

#include <QMetaObject>

#include "mainform.h"

void StartEditor(TMainForm& form, const QStringList& arguments) {
  form.show();
  const QString path = arguments.value(1);
  if (path.isEmpty()) return;
  QMetaObject::invokeMethod(
      &form, [&form, path] { form.OpenFile(path); }, Qt::QueuedConnection);
}
