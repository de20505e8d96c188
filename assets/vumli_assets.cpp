#include "assets/vumli_assets.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
void InitVumliAssets() { Q_INIT_RESOURCE(vumli_assets); }
