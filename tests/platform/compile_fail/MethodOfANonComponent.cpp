// A scheduled call of a method of a class that is no component is refused by the compiler.
// expect: the method must be one of a component class
#include "platform/Component.h"

namespace compile_fail {
namespace {

struct Listener {
    virtual ~Listener() = default;
    void Ping() {}
};

class Caller : public Component {
public:
    void Ping() {}
    void Schedule() {
        Invoke("Ping", &Caller::Ping, 0.0f);
#ifdef PD_COMPILE_FAIL
        Invoke("Ping", &Listener::Ping, 0.0f);
#endif
    }
};

}  // namespace
}  // namespace compile_fail
