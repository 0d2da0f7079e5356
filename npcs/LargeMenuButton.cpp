/*
 * Creates a new button from one fixed image template on each call and zeroes its position.
 */
#include "npcs/LargeMenuButton.h"

#include "framework/core/New.h"

namespace Game {

HandleOf<Button> NewLargeMenuButton()
{
    HandleOf<Button> button =
        New<Button>(String("data\\images\\gui\\large_menu_button"), false, false);
    button->x = 0.0f;
    button->y = 0.0f;
    return button;
}

} // namespace Game
