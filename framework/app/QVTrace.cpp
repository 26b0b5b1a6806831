/*
 * Takes printf-style trace calls and drops every one unread.
 */
#include "framework/app/QVTrace.h"

void Trace(const char*, ...)
{
}
