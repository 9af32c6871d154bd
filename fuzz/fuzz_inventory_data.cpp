// "Inventory.xml" as the save-file reader sees it.
#include "SaveFileTarget.h"

BAKEWORKS_SAVE_FILE_TARGET("Inventory.xml", ReadInventoryData, WriteInventoryData)
