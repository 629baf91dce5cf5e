#include "platform/input/TextInput.h"

namespace platform {
TextInput& TextInput::instance() {
    static TextInput t;
    return t;
}
}  // namespace platform
