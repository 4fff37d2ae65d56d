// main.cpp: the slipway binary (placeholder until the front end lands).
int main() { return 0; }
