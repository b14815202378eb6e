// Which on-screen control is holding a key: a small state number per key code, for the race's arrows.
#pragma once

#include <map>

namespace brimlo {

class KeyUtils {
public:
    static constexpr int UNSET = -1;

    static void setKeyType(int key, int type);
    /// `UNSET` for a key that was never set.
    static int getType(int key);

private:
    struct Types {
        std::map<int, int> byKey;
    };

    static Types& types();
};

} // namespace brimlo
