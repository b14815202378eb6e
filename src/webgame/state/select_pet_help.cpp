/*
 * Stores what a gallery panel hands over, starting out with the pet functions of `SOData`.
 */
#include "webgame/state/select_pet_help.h"

#include "runtime/display/sprite.h"
#include "webgame/state/so_data.h"

namespace brimlo {

SelectPetHelp::SelectPetHelp() : m_testFun(&SOData::hasPet), m_lockFun(&SOData::lockPet) {}

void SelectPetHelp::setData(Sprite& container, int len) {
    // Held weakly, so this helper does not keep the panel alive.
    m_container = share(container);
    m_length = len;
}

void SelectPetHelp::setFuns(TestFunction testFun, LockFunction lockFun) {
    m_testFun = std::move(testFun);
    m_lockFun = std::move(lockFun);
}

} // namespace brimlo
