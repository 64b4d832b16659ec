// The length a user may type into a one-line box, held by a validator: a maximum length would also cut the longer
// texts the program itself puts into the box.
#pragma once

class QLineEdit;

void LimitTypedLength(QLineEdit* box, int maxLength);
