# Project tools (generators). Each adds its own target.
