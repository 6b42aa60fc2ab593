#pragma once
// The lower layers reach the ones above them only through hooks; this connects them all.

void connectLayers();
