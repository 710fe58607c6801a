#pragma once
// A marker on the chair's lever; it has no fields or behaviour of its own.
#include "platform/Component.h"

class Lever : public Component {};
