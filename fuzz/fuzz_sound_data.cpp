// "Setting.xml" as the save-file reader sees it.
#include "SaveFileTarget.h"

BAKEWORKS_SAVE_FILE_TARGET("Setting.xml", ReadSoundData, WriteSoundData)
