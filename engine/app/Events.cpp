/*
 * Stores an event's type and parameters and makes heap copies that can outlive the event they came
 * from.
 */
#include "engine/app/Events.h"

namespace TavoEngine {

CEvent::CEvent(int32_t type, int32_t param1, int32_t param2, int32_t param3)
    : type(type), param1(param1), param2(param2), param3(param3)
{
}

std::unique_ptr<CEvent> CGameMessageEvent::Clone() const
{
    return std::make_unique<CGameMessageEvent>(type, param1, param2, param3);
}

} // namespace TavoEngine
