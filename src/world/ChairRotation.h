#pragma once
// A marker on the turning part of the chair; it has no fields or behaviour of its own.
#include "platform/Component.h"

class ChairRotation : public Component {};
