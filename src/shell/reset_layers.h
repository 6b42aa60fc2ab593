#pragma once
// The one call that puts every layer's state back as at start-up, bottom layer first.

void resetEveryLayer();
