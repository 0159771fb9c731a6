// Keeps the library non-empty until the binding lands.
namespace kolvane::renderer_detail {
int placeholder = 0;
}
