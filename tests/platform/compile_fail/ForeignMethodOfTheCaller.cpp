// Naming the caller's own type, a scheduled call of another component class's method is
// refused by the compiler.
// expect: the method is not one of the caller's class
#include "platform/Component.h"

namespace compile_fail {
namespace {

class Target : public Component {
public:
    void Ping() {}
};

class Caller : public Component {
public:
    void Ping() {}
    void Schedule() {
        Invoke(this, "Ping", &Caller::Ping, 0.0f);
#ifdef PD_COMPILE_FAIL
        Invoke(this, "Ping", &Target::Ping, 0.0f);
#endif
    }
};

}  // namespace
}  // namespace compile_fail
