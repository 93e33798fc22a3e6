#pragma once

namespace Quillmont::PulpBlitz::Game {

/// The weapon pick-up rules of the game scene (no members: it acts on level events).
class IPickupWeaponsController {
public:
    virtual ~IPickupWeaponsController() = default;
};

} // namespace Quillmont::PulpBlitz::Game
