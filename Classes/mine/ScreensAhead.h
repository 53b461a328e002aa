// The large pictures of the screens that the main scene opens, decoded ahead while the player looks at the mine.
#pragma once

// Once the main scene is up; again later does nothing.
void decodeScreensAhead();
