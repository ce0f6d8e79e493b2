#include "host/desktop_side.h"

namespace host {

engine::NativeValue DesktopSide::Call(const engine::NativeCall& call) {
    throw engine::NativeError("unknown class " + call.className);
}

}  // namespace host
