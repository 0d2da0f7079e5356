/*
 * Links items through pointers kept in the items, with append, unlink and move in constant time.
 * The list does not own its items, so one must be unlinked before it is destroyed.
 */
#pragma once

// An intrusive doubly linked list: items carry their own links, so moving an
// item to the tail or unlinking it never allocates.
template <typename T> class gDblList;

template <typename T> class gDblListItem {
public:
    gDblListItem() = default;
    // A copy would carry links that its neighbours know nothing about.
    gDblListItem(const gDblListItem&) = delete;
    gDblListItem& operator=(const gDblListItem&) = delete;

    T* Next() const { return next_; }

private:
    friend class gDblList<T>;
    T* next_ = nullptr;
    T* previous_ = nullptr;
    // Tells the only item of a list, whose two pointers are null, from an item in no list.
    bool linked_ = false;
};

template <typename T> class gDblList {
public:
    T* Head() const { return head_; }

    // The item must not be linked yet, since its old links are overwritten.
    void Append(T* item)
    {
        Item(item).previous_ = tail_;
        Item(item).next_ = nullptr;
        Item(item).linked_ = true;
        (tail_ ? Item(tail_).next_ : head_) = item;
        tail_ = item;
    }

    void Unlink(T* item)
    {
        if (!Item(item).linked_) {
            return;
        }
        // Where a neighbour is missing, the item is at that end, so head_ or tail_ moves instead.
        gDblListItem<T>& links = Item(item);
        (links.previous_ ? Item(links.previous_).next_ : head_) = links.next_;
        (links.next_ ? Item(links.next_).previous_ : tail_) = links.previous_;
        links.next_ = links.previous_ = nullptr;
        links.linked_ = false;
    }

    void MoveToTail(T* item)
    {
        Unlink(item);
        Append(item);
    }

private:
    static gDblListItem<T>& Item(T* item) { return *item; }

    T* head_ = nullptr;
    T* tail_ = nullptr;
};
