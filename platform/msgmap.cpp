#include "platform/msgmap.h"

namespace platform {

const MsgMap* CCmdTarget::GetMessageMap() const {
    static const MsgMap root{nullptr, nullptr, 0};
    return &root;
}

bool CCmdTarget::dispatch(Msg msg, int id, MsgArgs& args) {
    for (const MsgMap* map = GetMessageMap(); map; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            const MsgMapEntry& e = map->entries[i];
            if (e.msg == msg && e.id == id) {
                e.handler(this, args);
                return true;
            }
        }
    }
    return false;
}

}  // namespace platform
