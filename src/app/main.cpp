#include <cstdio>

int main() {
    std::puts("baydrive");
    return 0;
}
