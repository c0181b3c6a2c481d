// Bytes as text, for traces and logs.
#pragma once

// Writes the bytes as lower-case hex digits, always terminated; what does not fit is cut.
void V_binarytohex(const void* in, int inBytes, char* out, int outSize);
