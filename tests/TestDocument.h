// The document of the tests: the one the program has after start-up (StartedDocument), and the ports that tests
// hand to it.
#pragma once

#include "model/Reset.h"
#include "platform/MainWindowPort.h"
#include "state/Document.h"
