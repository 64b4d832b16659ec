// Typed length by a validator.
#include "platform/qt/TypedLength.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

// Accepts up to maxLength characters of any kind, line breaks included; the box owns the
// validator.
void LimitTypedLength(QLineEdit* box, int maxLength) {
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^.{0,%1}$").arg(maxLength), QRegularExpression::DotMatchesEverythingOption),
        box));
}
